/*
 * Registers GameConfig as an engine type and binds the names "statsSetting", "name" and
 * "defaultValue" to the members that hold their values.
 */
#include "game/core/framework/game_config.h"

namespace Pellorin::GameCore::Data {

ENGINE_REGISTER(GameConfig);

void GameConfig::Describe(engine::Type<GameConfig>& type)
{
    type.Field("statsSetting", &GameConfig::m_statsSetting);
}

void GameConfig::StatsSetting::Describe(engine::Type<StatsSetting>& type)
{
    type.Field("name", &StatsSetting::name);
    type.Field("defaultValue", &StatsSetting::defaultValue);
}

} // namespace Pellorin::GameCore::Data
