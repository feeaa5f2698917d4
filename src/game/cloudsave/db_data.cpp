/*
 * Answers the game's questions about the cached record without touching the database. Most
 * searches go through a few small templates that return an empty optional when nothing fits, which
 * the rune, rank and leaderboard getters turn into null. Equipment and hero levels are held by
 * value, so their getters hand out true copies. Runes, chests and ranks are held by pointer, so
 * only getters that use `CopiesOf` or copy the object itself shield the cache from changes by the
 * caller.
 */
#include "game/cloudsave/db_data.h"

#include "engine/base/text.h"
#include "game/cloudsave/branches/hero_modifiers.h"
#include "game/rewards/timed_chest_save_data.h"

#include <algorithm>

using namespace engine;

namespace ProjectVQ::Data {
namespace {

constexpr int kStatPointsPerLevel = 5;

// Copies the objects and not just the pointers, so changes to a copy never reach the original. The
// list must hold no null.
template <class T>
std::vector<std::shared_ptr<T>> CopiesOf(const std::vector<std::shared_ptr<T>>& originals)
{
    std::vector<std::shared_ptr<T>> copies;
    for (const auto& original : originals) {
        copies.push_back(std::make_shared<T>(*original));
    }
    return copies;
}

// Copies the element. For a list of pointers that is the pointer, so the caller shares the cached
// object.
template <class T>
std::optional<T> ItemAt(const std::vector<T>& list, int index)
{
    return index >= 0 && index < Count(list) ? std::optional(At(list, index)) : std::nullopt;
}

template <class T, class Predicate>
std::optional<T> FirstOf(const std::vector<T>& list, Predicate matches)
{
    const auto found = std::ranges::find_if(list, matches);
    return found == list.end() ? std::nullopt : std::optional(*found);
}

template <class T>
std::shared_ptr<T> WithUID(const std::vector<std::shared_ptr<T>>& list, std::string_view uid)
{
    // Both sides are trimmed, so spaces around a stored or given UID do not prevent a match.
    return FirstOf(list, [uid](const auto& item) { return Trim(item->UID) == Trim(uid); }).value_or(nullptr);
}

bool Holds(const std::vector<int>& list, int number)
{
    return std::ranges::find(list, number) != list.end();
}

} // namespace

int DBData::HeroLevelData::GetRemainingStatsPoint() const
{
    // Level 1 has earned nothing. At level 4 there are 3 * 5 = 15 points, and stats of 6 and 4
    // leave 5.
    int points = (Level - 1) * kStatPointsPerLevel;
    for (const AbilityInstance& stat : LevelStatsDatas) {
        points -= stat.Level;
    }
    return points;
}

void DBData::SetLocalRunes(const Runes& runes)
{
    m_owingRunes = CopiesOf(runes);
}

void DBData::Clear()
{
    // The count must survive the reset and grow with each one, as reloads under way compare it
    // with the count they started from. Were it reset too, a late answer for the old account could
    // be stored in the new cache.
    const int timesCleared = m_timesCleared + 1;
    *this = DBData();
    m_timesCleared = timesCleared;
}

DBData::Runes DBData::RunesOnPage(int pageIndex) const
{
    // Copies the list of pointers, so erasing leaves the cache whole, but the runes in the result
    // are the cached ones.
    Runes runes = m_owingRunes;
    std::erase_if(runes, [pageIndex](const auto& rune) { return rune->InPageIndex != pageIndex; });
    return runes;
}

DBData::Runes DBData::GetAllRuneListCopy() const
{
    return CopiesOf(m_owingRunes);
}

int DBData::GetEquipedRuneCount() const
{
    return Count(RunesOnPage(RuneData::kEquipGrid));
}

std::shared_ptr<RuneData> DBData::GetEquipedRuneCopyByIndex(int index) const
{
    // The index counts equipped runes in the order of the cache; it is not a place on the grid.
    return ItemAt(RunesOnPage(RuneData::kEquipGrid), index).value_or(nullptr);
}

DBData::Runes DBData::GetEquipingRuneListCopy() const
{
    return CopiesOf(RunesOnPage(RuneData::kEquipGrid));
}

std::shared_ptr<RuneData> DBData::GetRuneDataCopyByUID(std::string_view uid) const
{
    const auto rune = WithUID(m_owingRunes, uid);
    return rune ? rune->GetCopy() : nullptr;
}

std::map<int, DBData::Runes> DBData::GetAllOwingRunePageCopy() const
{
    std::map<int, Runes> pages;
    for (const auto& rune : m_owingRunes) {
        pages[rune->InPageIndex].push_back(rune);
    }
    // The runes in use are no bag page. A page without runes has no key in the map.
    pages.erase(RuneData::kEquipGrid);
    return pages;
}

DBData::Runes DBData::GetOwingRunePageListCopy(int pageIndex) const
{
    // Pages 0 to 2 are answered; for any other number the list is empty, even if cached runes
    // carry it.
    return pageIndex >= 0 && pageIndex < kRunePageCount ? CopiesOf(RunesOnPage(pageIndex)) : Runes();
}

bool DBData::IsLocked(int index) const
{
    return Holds(m_lockSlotIndexs, index);
}

std::optional<OwingEquipmentData> DBData::GetEquipmentCopyByID(int id) const
{
    return FirstOf(m_owingEquipments, [id](const OwingEquipmentData& item) { return item.EquipmentSourceID == id; });
}

std::optional<OwingEquipmentData> DBData::GetEquipmentCopyByIndex(int index) const
{
    return ItemAt(m_owingEquipments, index);
}

std::optional<OwingEquipmentData> DBData::GetEquipedEquipmentCpoyByIndex(int index) const
{
    // The index is that of the equipped id, owned or not. With 7, 8 and 9 equipped and 8 not
    // owned, index 2 gives 9 here, while `GetEquipedEquipmentListCopy` has 9 at index 1.
    const std::optional<int> id = ItemAt(m_equipedEquipments, index);
    return id ? GetEquipmentCopyByID(*id) : std::nullopt;
}

std::vector<OwingEquipmentData> DBData::GetEquipedEquipmentListCopy() const
{
    std::vector<OwingEquipmentData> items;
    for (const int id : m_equipedEquipments) {
        if (const auto item = GetEquipmentCopyByID(id)) {
            items.push_back(*item);
        }
    }
    return items;
}

std::optional<OwingEquipmentData> DBData::GetEquipedEquipmentCopyByID(int id) const
{
    return Holds(m_equipedEquipments, id) ? GetEquipmentCopyByID(id) : std::nullopt;
}

std::optional<OwingEquipmentData> DBData::GetEquipedEquipmentCopyByPosition(std::string_view position) const
{
    return FirstOf(GetEquipedEquipmentListCopy(), [position](const OwingEquipmentData& item) {
        const EquipmentData* source = item.GetSource();
        // An item without source data has no known position and is passed over.
        return source && source->Position == position;
    });
}

std::optional<DBData::HeroLevelData> DBData::GetCurrentHeroLevelDataCopy() const
{
    // The choice of hero is kept by the modifier, not in this cache, so a key may name a hero that
    // is not cached; the answer is then empty as well.
    const std::string& currentKey = DBModifier::HeroLevelDataModifier::CurrentHeroID();
    if (currentKey.empty()) {
        return std::nullopt;
    }
    const HeroKey hero = HeroKey::Parse(currentKey);
    return GetHeroLevelCopyData(hero.id, hero.mode);
}

std::optional<DBData::HeroLevelData> DBData::GetHeroLevelCopyData(int id, std::string_view mode) const
{
    return FirstOf(m_heroLevelDatas,
                   [&](const HeroLevelData& hero) { return hero.HeroCharacterID == id && hero.Mode == mode; });
}

std::vector<int> DBData::GetAllHeroID() const
{
    std::vector<int> ids;
    std::ranges::transform(m_heroLevelDatas, std::back_inserter(ids), &HeroLevelData::HeroCharacterID);
    return ids;
}

std::vector<DBData::HeroSkillData> DBData::GetAllHeroSkillDatas() const
{
    std::vector<HeroSkillData> ranks;
    for (const auto& rank : m_heroSkillDatas) {
        ranks.push_back(*rank);
    }
    return ranks;
}

std::shared_ptr<const DBData::HeroSkillData> DBData::GetHeroSkillDataById(int id) const
{
    return FirstOf(m_heroSkillDatas, [id](const auto& rank) { return rank->HeroCharacterID == id; }).value_or(nullptr);
}

DBData::TimedChests DBData::GetAllTimedChestListCopy() const
{
    return CopiesOf(timedChestSaveDatas);
}

std::shared_ptr<DBData::LeaderBoardData> DBData::GetMyLeaderBoardData() const
{
    // Looks only at the current board. The result is the cached row itself.
    return WithUID(m_leaderBoardDatas, DBModifier::AccountUID());
}

} // namespace ProjectVQ::Data
