/*
 * Repaints the hero's level and the mark for unspent stat points each frame from the hero's cached
 * level record, and leaves them alone until both the player and the hero exist.
 */
#include "game/combat/characters/hero_level_manager.h"

#include "engine/locale/locale.h"
#include "engine/ui/graphics/text.h"
#include "game/combat/characters/hero.h"
#include "game/core/startup/game_mananger.h"

using namespace engine;
using ProjectVQ::GameMananger;
using ProjectVQ::Hero;

ENGINE_REGISTER(HeroLevelManager);

void HeroLevelManager::Describe(Type<HeroLevelManager>& type)
{
    type.Field("levelUpNotification", &HeroLevelManager::levelUpNotification);
    type.Field("heroLevelText", &HeroLevelManager::m_heroLevelText);
    type.Field("levelUpViewHeroLevelText", &HeroLevelManager::m_levelUpViewHeroLevelText);
}

void HeroLevelManager::OnUpdate()
{
    if (!GameMananger::Instance().Player || !Hero::Instance) {
        return;
    }
    const auto* record = Hero::Instance->HeroLevelDataCache();
    // Without a record the mark is hidden and the level text emptied, while the level-up view
    // further down keeps what it last showed. One remaining point is enough to show the mark.
    if (levelUpNotification) {
        levelUpNotification->SetActive(record && record->GetRemainingStatsPoint() > 0);
    }
    if (m_heroLevelText) {
        // Through the same term as the hero cards' level, so that a translation reads the same in both places.
        m_heroLevelText->SetText(record ? Locale::Format("lv. {0}", record->Level) : "");
    }
    if (m_levelUpViewHeroLevelText && record) {
        m_levelUpViewHeroLevelText->SetText(fmt::format("{} {}", Locale::Translate("Common_Level"), record->Level));
    }
}
