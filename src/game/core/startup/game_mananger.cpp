#include "game/core/startup/game_mananger.h"

#include "engine/base/text.h"
#include "game/cloudsave/cloud_save.h"
#include "game/core/framework.h"

using namespace engine;

namespace ProjectVQ {

GameMananger& GameMananger::Instance()
{
    static Slot<std::shared_ptr<GameMananger>> m_instance;
    if (!*m_instance) {
        *m_instance = std::make_shared<GameMananger>();
    }
    return **m_instance;
}

std::string GameMananger::Mode() const
{
    const std::vector<std::string> parts = Split(DBModifier::HeroLevelDataModifier::CurrentHeroID(), '_');
    return parts.size() > 1 ? parts[1] : Data::HeroKey::kNormalMode;
}

} // namespace ProjectVQ
