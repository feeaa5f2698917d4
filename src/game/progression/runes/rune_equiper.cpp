/*
 * Places runes on a grid and turns the cells of equipped ones into temporary stats and special
 * abilities on one unit. `Equip` and `Unequip` test the place first, then update the rune's page
 * and position and bring the unit into line. Neighbouring cells of the same ability form chains,
 * and each cell of a chain is multiplied by the chain's length. Two maps keyed by the rune's UID
 * record what was put on the unit, so that it can be updated and taken off. Chains are worked out
 * from `info->AllRunes`, so a rune must be listed there to count.
 */
#include "game/progression/runes/rune_equiper.h"

#include "engine/assets/content.h"
#include "engine/base/text.h"
#include "game/combat/abilities/special_ability_command_container.h"
#include "game/core/framework.h"
#include "game/core/startup/game_mananger.h"

namespace ProjectVQ {

using namespace engine;
using namespace Data;
using SpecialAbilityCommand::SpecialAbilityCommandContainer;
using TriggerTiming = SpecialAbilityCommandContainer::TriggerTiming;

namespace {

constexpr CoordinateData kRight{1, 0};
constexpr CoordinateData kLeft{-1, 0};
constexpr CoordinateData kDown{0, 1};
constexpr CoordinateData kUp{0, -1};

bool IsOfCurrentMode(const RuneData& rune)
{
    return rune.Mode == GameMananger::Instance().Mode();
}

// The size itself is already outside: in a width of 4, an anchor at X 2 with a right length of 1
// reaches 3 and fits, while a length of 2 reaches 4 and does not.
bool LiesInside(const RuneData& rune, CoordinateData anchor, CoordinateData size)
{
    return anchor.X - rune.GetLeftLength() >= 0 && anchor.X + rune.GetRightLength() < size.X &&
           anchor.Y + rune.GetUpLength() >= 0 && anchor.Y + rune.GetDownLength() < size.Y;
}

bool CoversAny(const RuneData& rune, std::span<const CoordinateData> cells)
{
    // A rune without a place covers no cell, so it is never in the way of another.
    if (!rune.InPageCoordinate) {
        Log::Info("not in page rune, continue");
        return false;
    }
    return std::ranges::any_of(cells, [&](CoordinateData cell) { return rune.IsUsing(*rune.InPageCoordinate, cell); });
}

// Cells without a source row never chain. Special abilities must also share their `SOPaths`, since
// an equal type alone does not make them the same ability.
bool CanChain(const AbilityInstance& first, const AbilityInstance& second)
{
    const AbilityData* a = first.GetSource();
    const AbilityData* b = second.GetSource();
    return a && b && a->Type == b->Type && (!a->IsSpecial() || a->SOPaths == b->SOPaths);
}

/// Makes the change and leaves the unit with the same share of its maximum health.
void KeepingHealthShare(const CombatUnit& unit, const std::function<void()>& change)
{
    const CombatUnit::Field health = unit.GetBaseStatsByTag(Const::HP);
    const int maxBefore = unit.GetValue(Const::MaxHP);
    if (!health || maxBefore == 0) {
        change();
        return;
    }
    // Taken before the change, because both numbers may differ afterwards. Health of 50 out of 100
    // becomes 75 when the maximum rises to 150; a fraction is cut off.
    const float share = static_cast<float>(health->Value()) / static_cast<float>(maxBefore);
    change();
    health->Set(Truncate(share * static_cast<float>(unit.GetValue(Const::MaxHP))));
}

} // namespace

/// Joins the chain of one cell with those of its neighbours.
class RuneEquiper::FindChainObj {
public:
    using Lookup = std::function<Cell(CoordinateData)>;

    explicit FindChainObj(Lookup getAbiByCoord) : m_getAbiByCoord(std::move(getAbiByCoord)) {}

    const FindChainObj& FindChain(const Cell& current, CoordinateData target, std::vector<Chain>& chains) const
    {
        if (const Cell next = m_getAbiByCoord(target); next && CanChain(*current, *next)) {
            // Taken out before the neighbour's chain is looked up. If both cells are already in
            // one chain, that chain is gone by then, the neighbour comes back alone, and
            // `CombineChain` drops it as a duplicate. So looking at the same pair twice changes
            // nothing.
            const Chain own = TakeChainOf(current, chains);
            chains.push_back(CombineChain(own, TakeChainOf(next, chains)));
        }
        return *this;
    }

private:
    /// A cell that is in none of the chains is one of its own.
    static Chain TakeChainOf(const Cell& cell, std::vector<Chain>& chains)
    {
        const auto holder =
            std::ranges::find_if(chains, [&](const Chain& c) { return std::ranges::count(c, cell) > 0; });
        if (holder == chains.end()) {
            return {cell};
        }
        // Moved out before the erase, which would destroy it. Removing it here keeps each cell in
        // one chain at most once the joined chain is added.
        Chain chain = std::move(*holder);
        chains.erase(holder);
        return chain;
    }

    Lookup m_getAbiByCoord;
};

// The fresh id goes in front of the rune's UID in each registration, so two equipers that act on
// one unit do not share keys.
RuneEquiper::RuneEquiper(std::shared_ptr<Info> runes, Unit effectTo)
    : info(std::move(runes)), m_effectTo(std::move(effectTo)), m_id(NewGuid())
{
}

RuneEquiper::~RuneEquiper()
{
    for (const auto& [uid, abilities] : m_runeToSpecAbis) {
        for (const Ability& ability : abilities) {
            // The key must be built just as in `AddSpecialAbility`, or the registration would not
            // be found.
            ability->Unregister(m_effectTo, m_id + uid);
        }
    }
}

bool RuneEquiper::IsCanPutIn(const Rune& rune, CoordinateData targetFirstSlot, CoordinateData bagSize, int pageIndex,
                             const Runes& allRune, std::span<const int> lockedSlotIndex)
{
    // Comes before the test of locked slots, whose index would wrap for a cell outside: in a width
    // of 5, (5, 0) has the same index as (0, 1).
    if (!rune || !LiesInside(*rune, targetFirstSlot, bagSize)) {
        return false;
    }
    const std::vector<CoordinateData> cells = rune->GetAllCoordinate(targetFirstSlot);
    const auto isLocked = [&](CoordinateData cell) {
        // Locked slots are numbered row by row: in a width of 5, the cell (2, 1) is number 7.
        return std::ranges::count(lockedSlotIndex, cell.X + bagSize.X * cell.Y) > 0;
    };
    const auto isInTheWay = [&](const Rune& other) {
        // A rune does not block itself, so it can be moved onto cells that it partly covers
        // already. Runes on another page or of another mode do not block either.
        return other->UID != rune->UID && other->InPageIndex == pageIndex && other->Mode == rune->Mode &&
               CoversAny(*other, cells);
    };
    return std::ranges::none_of(cells, isLocked) && std::ranges::none_of(allRune, isInTheWay);
}

std::optional<CoordinateData> RuneEquiper::TryGetFirstCoordinate(const Rune& rune, CoordinateData bagSize,
                                                                 int pageIndex, const Runes& allRunes,
                                                                 std::span<const int> lockedSlotIndexs)
{
    // Goes down each column before moving to the next, so (0, 1) is tried before (1, 0). Null when
    // the rune fits nowhere.
    for (int x = 0; x < bagSize.X; ++x) {
        for (int y = 0; y < bagSize.Y; ++y) {
            if (IsCanPutIn(rune, {x, y}, bagSize, pageIndex, allRunes, lockedSlotIndexs)) {
                return CoordinateData{x, y};
            }
        }
    }
    return std::nullopt;
}

bool RuneEquiper::Equip(const Rune& rune, CoordinateData targetFirstSlot, std::span<const int> lockedSlotIndexs)
{
    if (!IsCanPutIn(rune, targetFirstSlot, info->EquipBagSize, RuneData::kEquipGrid, info->AllRunes,
                    lockedSlotIndexs)) {
        return false;
    }
    // Page and place are written before the stats are added, because the search for chains reads
    // them. A rune that is already applied only moves: adding its stats again would count them
    // twice.
    if (!IsApplied(*rune)) {
        rune->InPageIndex = RuneData::kEquipGrid;
        rune->InPageCoordinate = targetFirstSlot;
        SimpleAddStatsWithRune(rune);
    } else if (const Rune moved = WorkingCopy(rune->UID)) {
        moved->InPageCoordinate = targetFirstSlot;
        UpdateAllMutiply();
    }
    return true;
}

bool RuneEquiper::Unequip(const Rune& rune, CoordinateData targetFirstSlot, int pageIndex)
{
    if (!IsCanPutIn(rune, targetFirstSlot, info->OwingBagSize, pageIndex, info->AllRunes)) {
        return false;
    }
    // Comes after the test, so a refused move leaves the rune and the unit untouched.
    RemoveAbilities(rune);
    rune->InPageIndex = pageIndex;
    rune->InPageCoordinate = targetFirstSlot;
    UpdateAllMutiply();
    return true;
}

void RuneEquiper::SimpleAddStatsWithRune(const Rune& rune)
{
    // A rune of another mode keeps its place on the grid but gives the unit nothing.
    if (!IsOfCurrentMode(*rune)) {
        return;
    }
    // The chains are updated inside the same change, so that a maximum raised by a chain is part
    // of the health share too. The rune must not be applied yet, since this does not check for it.
    KeepingHealthShare(*m_effectTo, [&] {
        for (int cell = 0; cell < Count(rune->AbilityInstance); ++cell) {
            const AbilityData* ability = rune->AbilityInstance[cell]->GetSource();
            if (ability && ability->IsSpecial()) {
                AddSpecialAbility(*rune, cell);
            } else if (ability) {
                AddStat(*rune, cell, ability->Type);
            }
        }
        UpdateAllMutiply();
    });
}

void RuneEquiper::RemoveAbilities(const Rune& rune)
{
    if (IsApplied(*rune)) {
        KeepingHealthShare(*m_effectTo, [&] {
            TakeOff(rune->UID);
            // The rune may still lie on the grid, but the health must follow the chains as they are without it.
            Runes others = info->AllRunes;
            // Only the copied list loses the rune; `info->AllRunes` keeps it.
            std::erase_if(others, [&](const Rune& other) { return other->UID == rune->UID; });
            UpdateChains(others);
        });
    }
    // The update of the chains resets just the cells that it finds on the grid without this rune,
    // so the rune's own cells would keep their old multiplier.
    for (const Cell& cell : rune->AbilityInstance) {
        cell->Mutiply = 1;
    }
}

void RuneEquiper::UpdateAllMutiply()
{
    UpdateChains(info->AllRunes);
}

// Writes the present totals into the stats that are already on the unit, found by the UIDs that
// `AddStat` noted. Must follow each change of the multipliers.
void RuneEquiper::SetStatsWithCurMutiply() const
{
    for (const Rune& rune : info->AllRunes) {
        const auto stats = m_runeToStatsUIDs.find(rune->UID);
        if (stats == m_runeToStatsUIDs.end()) {
            continue;
        }
        for (const auto& [cell, uid] : stats->second) {
            if (const CombatUnit::Field field = m_effectTo->GetTempStatsByUID(uid)) {
                field->Set(At(rune->AbilityInstance, cell)->GetTotal());
            }
        }
    }
}

RuneEquiper::Cell RuneEquiper::GetEquipedAbilityInstanceByCoord(const Runes& from, CoordinateData target) const
{
    for (const Rune& listed : from) {
        // The given list only says which runes to consider. Place and cells come from the rune
        // with that UID in `info->AllRunes`, and a UID that is not there is skipped.
        const Rune rune = WorkingCopy(listed->UID);
        if (!rune || rune->InPageIndex != RuneData::kEquipGrid || !rune->InPageCoordinate || !IsOfCurrentMode(*rune)) {
            continue;
        }
        for (const Cell& cell : rune->AbilityInstance) {
            if (*rune->InPageCoordinate + cell->Offset() == target) {
                return cell;
            }
        }
    }
    return nullptr;
}

// Leaves out the cells that the first chain has already, because the length becomes the multiplier
// and a duplicate would raise it.
RuneEquiper::Chain RuneEquiper::CombineChain(const Chain& aChain, const Chain& bChain)
{
    Chain combined = aChain;
    std::ranges::copy_if(bChain, std::back_inserter(combined),
                         [&](const Cell& cell) { return std::ranges::count(aChain, cell) == 0; });
    return combined;
}

bool RuneEquiper::IsApplied(const RuneData& rune) const
{
    return m_runeToStatsUIDs.contains(rune.UID) || m_runeToSpecAbis.contains(rune.UID);
}

RuneEquiper::Rune RuneEquiper::WorkingCopy(std::string_view uid) const
{
    const auto rune = std::ranges::find(info->AllRunes, uid, &RuneData::UID);
    return rune == info->AllRunes.end() ? nullptr : *rune;
}

// The cell's index is kept with the stat's UID, so that the total can be written again once the
// chains are known.
void RuneEquiper::AddStat(const RuneData& rune, int cell, std::string_view tag)
{
    const int value = rune.AbilityInstance[cell]->GetTotal();
    m_runeToStatsUIDs[rune.UID].push_back({cell, m_effectTo->AddTempStats(tag, value)});
}

void RuneEquiper::AddSpecialAbility(const RuneData& rune, int cell)
{
    const AbilityData& source = *rune.AbilityInstance[cell]->GetSource();
    // The stat goes on first, so an ability that is processed at once below already finds it on
    // the unit.
    AddStat(rune, cell, source.AbilityName);

    for (const std::string& path : NonEmptyTexts(Replace(Trim(source.SOPaths), "\n", ""))) {
        const Ability ability = Content::Load<SpecialAbilityCommandContainer>(path);
        if (!ability) {
            Log::Error("[RuneEquiper] can't find SO:{}", path);
        } else if (ability->AbilityTriggerTiming() == TriggerTiming::OnEquip) {
            // Done once and not recorded, so `TakeOff` does not touch it. The other abilities are
            // recorded and registered until the rune comes off.
            ability->Process(m_effectTo, m_effectTo);
        } else {
            m_runeToSpecAbis[rune.UID].push_back(ability);
            ability->Register(m_effectTo, m_id + rune.UID);
        }
    }
}

// The lists are emptied before their loops run. `uid` must not refer to a key of either map, as
// the first erase would destroy it before the second uses it.
void RuneEquiper::TakeOff(const std::string& uid)
{
    for (const CellStat& stat : std::exchange(m_runeToStatsUIDs[uid], {})) {
        m_effectTo->RemoveTempStatsByUID(stat.uid);
    }
    for (const Ability& ability : std::exchange(m_runeToSpecAbis[uid], {})) {
        if (ability->AbilityTriggerTiming() == TriggerTiming::OnUnequip) {
            ability->Process(m_effectTo, m_effectTo);
        }
        ability->Unregister(m_effectTo, m_id + uid);
    }
    // An empty entry would still make `IsApplied` true, and the look-ups above create one when it
    // was missing.
    m_runeToStatsUIDs.erase(uid);
    m_runeToSpecAbis.erase(uid);
}

// Joins all chains first and sets the multipliers afterwards, since a chain's length is final only
// when the whole grid has been seen. Three matching cells in a row each get 3.
void RuneEquiper::UpdateChains(const Runes& runes)
{
    Runes equipped = runes;
    std::erase_if(equipped, [](const Rune& rune) { return rune->InPageIndex != RuneData::kEquipGrid; });
    const auto cellAt = [&](CoordinateData place) { return GetEquipedAbilityInstanceByCoord(equipped, place); };
    const FindChainObj finder(cellAt);

    std::vector<Chain> chains;
    for (CoordinateData place; place.Y < info->EquipBagSize.Y; ++place.Y) {
        for (place.X = 0; place.X < info->EquipBagSize.X; ++place.X) {
            if (const Cell cell = cellAt(place)) {
                // A cell without a matching neighbour enters no chain, so this is the multiplier
                // that it keeps.
                cell->Mutiply = 1;
                for (const CoordinateData step : {kRight, kLeft, kDown, kUp}) {
                    finder.FindChain(cell, place + step, chains);
                }
            }
        }
    }
    for (const Chain& chain : chains) {
        for (const Cell& cell : chain) {
            cell->Mutiply = static_cast<float>(chain.size());
        }
    }
    SetStatsWithCurMutiply();
}

} // namespace ProjectVQ
