#pragma once

#include "game/core/data/rune_data.h"
#include "game/core/framework/scene_roots.h"

namespace engine {
class Text;
}

namespace ProjectVQ::UI {

/// The rune screen: which runes and stat lines it has to show, and the badge for runes not yet seen. It draws no grids
/// yet.
class InventoryUI : public Pellorin::GameCore::UI::UIRoot {
public:
    using Runes = std::vector<std::shared_ptr<Data::RuneData>>;

    /// A stat that runes, items or level points add to.
    struct StatsUIInfo {
        const Data::AbilityData* ability = nullptr; ///< The first of that stat: it gives the name, icon and suffix.
        int target = 0;                             ///< The hero's total.
        int minusTo = 0;                            ///< The part of it that is not shown.
    };

    static void Describe(engine::Type<InventoryUI>& type);

    void Initial() override { m_currentOwingRunePageIndex = 0; }

    /// After each sign-in. Until then the refreshes of runes do nothing.
    void SetUIWithPlayer();
    void SetNewRuneNumber() const;
    void RefreshOwingRune();
    void RefreshEquipRune();
    void RefreshStatsText();

    const Runes& ShownOwingRunes() const { return m_owingRunes; }
    const Runes& ShownEquipRunes() const { return m_equipRunes; }
    const std::vector<StatsUIInfo>& StatLines() const { return m_statsUIInfos; }

    engine::Ref<engine::Node> runeButton; ///< The rune shrine hides it.

private:
    Runes RunesToShow(int pageIndex) const;

    engine::Ref<engine::Node> m_newRuneHintRoot; ///< May be left out.
    engine::Ref<engine::Text> m_newRuneHintText;

    std::span<const Data::AbilityData> m_allAbi;
    int m_currentOwingRunePageIndex = 0;
    Runes m_owingRunes;
    Runes m_equipRunes;
    std::vector<StatsUIInfo> m_statsUIInfos;
};

} // namespace ProjectVQ::UI
