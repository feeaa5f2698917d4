#pragma once

#include "engine/async/task.h"
#include "game/core/data/rune_data.h"
#include "game/core/stats/combat_unit.h"

#include <map>

namespace ProjectVQ {

namespace Data::SpecialAbilityCommand {
class SpecialAbilityCommandContainer;
}

/// The rules of the rune bag and the hero's rune grid: what fits where, which cells chain, and what the hero gets from
/// them. Each hero reset makes a new one.
class RuneEquiper {
public:
    using Rune = std::shared_ptr<Data::RuneData>;
    using Runes = std::vector<Rune>;
    using Cell = std::shared_ptr<Data::AbilityInstance>;
    using Chain = std::vector<Cell>;
    using Unit = std::shared_ptr<Pellorin::GameCore::Ingame::CombatUnit>;

    /// The player's runes as they are being worked on. Changes are made here first, and saved later.
    class Info : public std::enable_shared_from_this<Info> {
    public:
        /// Makes the record and its cache hold exactly these runes. `onSaved` is not called when that fails.
        engine::Task<> SaveAllPageAndEquiped(std::function<void()> onSaved = {});

        Runes AllRunes; ///< Of every mode, in the bag and on the grid.
        Data::CoordinateData EquipBagSize;
        Data::CoordinateData OwingBagSize; ///< Of one page.

    private:
        void StartWrites(const Runes& stored);
        engine::Task<> AwaitWrites();

        std::vector<engine::Task<>> m_tasks; ///< The writes of all saves that are under way.
    };

    /// Nothing is applied yet.
    RuneEquiper(std::shared_ptr<Info> runes, Unit effectTo);
    RuneEquiper(const RuneEquiper&) = delete;
    RuneEquiper& operator=(const RuneEquiper&) = delete;
    /// Its triggered abilities stop listening. Its stats are left to the hero's reset.
    ~RuneEquiper();

    /// Whether the rune, anchored there, lies inside the grid, on no locked cell and on no other rune of its mode.
    static bool IsCanPutIn(const Rune& rune, Data::CoordinateData targetFirstSlot, Data::CoordinateData bagSize,
                           int pageIndex, const Runes& allRune, std::span<const int> lockedSlotIndex = {});
    /// The first anchor at which it fits, column by column.
    static std::optional<Data::CoordinateData> TryGetFirstCoordinate(const Rune& rune, Data::CoordinateData bagSize,
                                                                     int pageIndex, const Runes& allRunes,
                                                                     std::span<const int> lockedSlotIndexs = {});

    // Both answer false, changing nothing, when the rune does not fit.

    bool Equip(const Rune& rune, Data::CoordinateData targetFirstSlot, std::span<const int> lockedSlotIndexs);
    /// Any move into the bag, also of a rune that was just added to `AllRunes`.
    bool Unequip(const Rune& rune, Data::CoordinateData targetFirstSlot, int pageIndex);

    // Both leave the hero with the same share of its health.

    /// Gives the hero what the rune's cells grant, unless it is of another mode.
    void SimpleAddStatsWithRune(const Rune& rune);
    /// Takes that back, with what the rune added to the chains of others.
    void RemoveAbilities(const Rune& rune);

    /// Finds the chains anew and brings the stats up to date.
    void UpdateAllMutiply();
    void SetStatsWithCurMutiply() const;

    /// The cell of the current mode that lies there on the hero's grid, or null.
    Cell GetEquipedAbilityInstanceByCoord(const Runes& from, Data::CoordinateData target) const;
    /// The cells of the first, then those that only the second has.
    static Chain CombineChain(const Chain& aChain, const Chain& bChain);

    const std::shared_ptr<Info> info;

private:
    class FindChainObj;
    using Ability = std::shared_ptr<Data::SpecialAbilityCommand::SpecialAbilityCommandContainer>;

    struct CellStat {
        int cell = 0; ///< Its place in the rune's list.
        std::string uid;
    };

    bool IsApplied(const Data::RuneData& rune) const;
    /// The rune of `AllRunes` with that id, or null.
    Rune WorkingCopy(std::string_view uid) const;
    void AddStat(const Data::RuneData& rune, int cell, std::string_view tag);
    void AddSpecialAbility(const Data::RuneData& rune, int cell);
    void TakeOff(const std::string& uid);
    void UpdateChains(const Runes& runes);

    Unit m_effectTo;
    std::string m_id; ///< Tells its registrations from those of the equipper that replaces it.
    std::map<std::string, std::vector<CellStat>> m_runeToStatsUIDs;
    std::map<std::string, std::vector<Ability>> m_runeToSpecAbis;
};

} // namespace ProjectVQ
