/*
 * Saves the player's progress: a few single numbers, and the ids of cleared levels as one
 * comma-separated text. The setters for the numbers overwrite what is stored, so callers work out
 * the new value themselves.
 */
#include "game/cloudsave/branches/progress_modifiers.h"

#include "game/cloudsave/comma_list.h"
#include "game/cloudsave/record_access.h"

#include <algorithm>

using namespace engine;

namespace DBModifier {

Task<int> TutorialStatsModifier::GetTutorialStats()
{
    return GetIntValue(RecordPath("TutorialStats"));
}

Task<> TutorialStatsModifier::ChangeState(int state)
{
    return Write(RecordPath("TutorialStats"), state);
}

Task<int> ZoneTimesModifier::GetZoneTimes()
{
    return GetIntValue(RecordPath("ZoneTimes"));
}

Task<> ZoneTimesModifier::SetZoneTImes(int times)
{
    return Write(RecordPath("ZoneTimes"), times);
}

Task<int> ZoneTimesModifier::GetHighestDungeonTimes()
{
    return GetIntValue(RecordPath("HighestDungeonTimes"));
}

Task<> ZoneTimesModifier::SetHighestDungeonTimes(int times)
{
    // Not compared with the stored number, so the caller must pass a lower count only if the
    // record is meant to drop.
    return Write(RecordPath("HighestDungeonTimes"), times);
}

Task<int> GamePropertyModifier::GetChestCycleTimes()
{
    return GetIntValue(RecordPath("ChestCycleTimes"));
}

Task<> GamePropertyModifier::SetChestCycleTimes(int times)
{
    return Write(RecordPath("ChestCycleTimes"), times);
}

std::string LevelSelectModifier::RootPath()
{
    return RecordPath("LevelSelect");
}

Task<std::vector<int>> LevelSelectModifier::LoadAll(const Prefetch& /*prefetch*/)
{
    return ReadIntegerList(RootPath() + "/All");
}

Task<> LevelSelectModifier::NewSeason()
{
    return Write(RootPath() + "/All", "");
}

Task<> LevelSelectModifier::AddLevelSelect(int id)
{
    return EditText(RootPath() + "/All", [id](const std::string& cleared) {
        // The id is added only if it is missing, and the list is then sorted: "5,2" with id 3
        // becomes 5, 2, 3 and is returned as "2,3,5". A text is returned even for an id that was
        // there already, so unlike `Equip` this never declines the edit.
        std::vector<int> ids = CommaList::Integers(cleared);
        if (std::ranges::find(ids, id) == ids.end()) {
            ids.push_back(id);
        }
        std::ranges::sort(ids);
        return CommaList::Join(ids);
    });
}

} // namespace DBModifier
