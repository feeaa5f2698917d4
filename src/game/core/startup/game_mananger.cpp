/*
 * Ties the player's saved data to the hero and the views. UpdateTextWithPlayer shows current
 * values, ResetPartsWithCurrentHeroInstance rebuilds the rune helpers around the present hero, and
 * SwitchMode moves the same character to another mode. The mode is part of the hero's id, so every
 * mode has its own level record.
 */
#include "game/core/startup/game_mananger.h"

#include "engine/base/text.h"
#include "game/cloudsave/cloud_save.h"
#include "game/combat/buffs/buff_base.h"
#include "game/combat/characters/hero.h"
#include "game/core/data/combat_tables.h"
#include "game/core/data/rune_tables.h"
#include "game/core/framework.h"
#include "game/core/ui/general_loading_screen.h"
#include "game/progression/equipment/equipment_view_ui.h"
#include "game/progression/heroes/experience_bar.h"
#include "game/progression/heroes/level_up_view.h"
#include "game/progression/runes/inventory_creator.h"
#include "game/progression/runes/inventory_ui.h"
#include "game/progression/runes/rune_equiper.h"
#include "game/rewards/currency_panel.h"

using namespace engine;
using namespace ProjectVQ::Data;

namespace ProjectVQ {

GameMananger& GameMananger::Instance()
{
    static Slot<std::shared_ptr<GameMananger>> m_instance;
    if (!*m_instance) {
        *m_instance = std::make_shared<GameMananger>();
    }
    return **m_instance;
}

void GameMananger::UpdateTextWithPlayer() const
{
    GetView<UI::CurrencyPanel>()->UpdateTextWithPlayer();
    GetView<UI::InventoryUI>()->SetNewRuneNumber();
    GetView<LevelUpView>()->Refresh();

    // There must be a current hero record; value() throws when there is none.
    const DBData::HeroLevelData hero = Player->DB->GetCurrentHeroLevelDataCopy().value();
    GetView<ExperienceBar>()->Show(hero.Level, hero.Exp);
}

void GameMananger::ResetPartsWithCurrentHeroInstance()
{
    const std::shared_ptr<CombatUnit> hero = UnitOf(Hero::Instance);
    InventoryCreator = std::make_shared<ProjectVQ::InventoryCreator>(
        AllRows<AbilityData>(), AllRows<LegendRuneData>(), AllRows<RaritySetting>(), AllRows<RuneShapeData>());
    const auto runes = std::make_shared<RuneEquiper::Info>();
    // The equiper gets a copy of the rune list as it is now, so it has to be rebuilt when the
    // saved runes are reloaded.
    runes->AllRunes = Player->DB->GetAllRuneListCopy();
    runes->EquipBagSize = Player->EquipBagSize;
    runes->OwingBagSize = Player->OwingBagSize;
    Equiper = std::make_shared<RuneEquiper>(runes, hero);
    // Old buffs are removed before ReequipAll, since doing it afterwards would also strip any that
    // equipping puts on the unit.
    Buff::BuffInstanceBase::RemoveTargetAllBuff(hero);

    const Ref<EquipmentViewUI> equipment = GetView<EquipmentViewUI>();
    // The cache is reset first, so that equipping again doesn't start from the previous hero's
    // entries.
    equipment->ResethCache();
    equipment->ReequipAll();
}

std::string GameMananger::Mode() const
{
    // The mode is the second part of the id: "knight_hard" gives "hard", while plain "knight" has
    // one part and gives the normal mode.
    const std::vector<std::string> parts = Split(DBModifier::HeroLevelDataModifier::CurrentHeroID(), '_');
    return parts.size() > 1 ? parts[1] : HeroKey::kNormalMode;
}

// The mode is taken by value, because the caller's string may be gone by the time the first wait
// ends.
Task<> GameMananger::SwitchMode(std::string mode)
{
    UI::GeneralLoadingScreen::Instance->Show("Switching Mode..");
    co_await Player->DB->ReloadOwingRune();

    // Read before the current id changes, so the new key pairs the present character with the
    // requested mode.
    const HeroKey key{Player->DB->GetCurrentHeroLevelDataCopy().value().HeroCharacterID, std::move(mode)};
    // The first switch to a mode creates its record. It has to exist before the reload and before
    // its id is made current.
    if (!Player->DB->GetHeroLevelCopyData(key.id, key.mode)) {
        co_await DBModifier::HeroLevelDataModifier::AddCharacter(key.Text());
    }
    co_await Player->DB->ReloadHeroLevelData();
    co_await DBModifier::HeroLevelDataModifier::SetCurrentHeroID(key.Text());

    // The hero is reset only after the new id is set; any earlier and it would be rebuilt from the
    // old mode's record.
    Hero::Instance->ResetPartsWithCurrentHeroInstance();
    Hero::Instance->AddExperience(0);
    UI::GeneralLoadingScreen::Instance->Hide();
}

} // namespace ProjectVQ
