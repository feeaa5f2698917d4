#include "game/progression/runes/inventory_ui.h"

#include "engine/ui/graphics/text.h"
#include "game/combat/characters/hero.h"
#include "game/core/framework.h"
#include "game/core/startup/game_mananger.h"
#include "game/progression/runes/rune_equiper.h"

ENGINE_REGISTER(ProjectVQ::UI::InventoryUI);

namespace ProjectVQ::UI {

using namespace engine;
using Data::AbilityData;

namespace {

/// The line of such a stat shows only what is added to the hero's own value.
int UnshownPart(const CombatUnit& unit, std::string_view tag)
{
    static const std::vector<std::string_view> kInnate{Const::Attack,      Const::Defense,       Const::MaxHP,
                                                       Const::AttackSpeed, Const::MovementSpeed, Const::PotionMaxCount,
                                                       Const::MaxMana,     Const::PotionRecover};
    return std::ranges::count(kInnate, tag) > 0 ? unit.Base(tag).Value() : 0;
}

} // namespace

void InventoryUI::Describe(Type<InventoryUI>& type)
{
    type.Field("runeButton", &InventoryUI::runeButton);
    type.Field("newRuneHintRoot", &InventoryUI::m_newRuneHintRoot);
    type.Field("newRuneHintText", &InventoryUI::m_newRuneHintText);
}

void InventoryUI::SetUIWithPlayer()
{
    m_allAbi = AllRows<AbilityData>();
}

void InventoryUI::SetNewRuneNumber() const
{
    if (!m_newRuneHintRoot) {
        return;
    }
    const int count = Count(GameMananger::Instance().Player->NewRunes);
    m_newRuneHintRoot->SetActive(count > 0);
    m_newRuneHintText->SetText(std::to_string(count));
}

void InventoryUI::RefreshOwingRune()
{
    m_owingRunes = RunesToShow(m_currentOwingRunePageIndex);
}

void InventoryUI::RefreshEquipRune()
{
    m_equipRunes = RunesToShow(Data::RuneData::kEquipGrid);
}

void InventoryUI::RefreshStatsText()
{
    const CombatUnit& unit = *Hero::Instance->GetCombatUnit();
    for (const CombatUnit::Field& field : unit.GetAllTempFields(false)) {
        const auto ability = std::ranges::find(m_allAbi, field->tag, &AbilityData::Type);
        if (ability != m_allAbi.end() && std::ranges::count(m_statsUIInfos, &*ability, &StatsUIInfo::ability) == 0) {
            m_statsUIInfos.push_back({.ability = &*ability, .minusTo = UnshownPart(unit, field->tag)});
        }
    }
    for (StatsUIInfo& line : m_statsUIInfos) {
        line.target = unit.GetValue(line.ability->Type);
    }
}

InventoryUI::Runes InventoryUI::RunesToShow(int pageIndex) const
{
    if (m_allAbi.empty()) {
        return {};
    }
    const GameMananger& game = GameMananger::Instance();
    Runes runes = game.Equiper->info->AllRunes;
    std::erase_if(runes, [&](const auto& rune) { return rune->InPageIndex != pageIndex || rune->Mode != game.Mode(); });
    return runes;
}

} // namespace ProjectVQ::UI
