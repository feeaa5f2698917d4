/*
 * Reads and writes the level states and the tutorial value, keeping the levels in ActLevelInfo. A
 * level is looked for in that cache first, and a miss loads the whole branch; the tutorial value
 * is not cached here.
 */
#include "game/cloudsave/branches/act_modifier.h"

#include "engine/base/text.h"
#include "game/cloudsave/record_access.h"

using namespace engine;
using services::Snapshot;

namespace DBModifier::ActModifier {
namespace {

constexpr const char* kLevels = "Act/Level";
constexpr const char* kTutorial = "Act/Tutorial";

// `state` picks the field, so complete and bouns share this code. A level that the branch does not
// hold answers 0 and is looked up again on each call until it is set.
Task<int> GetState(int level, int LevelInfo::* state)
{
    if (!ActLevelInfo->contains(level)) {
        co_await GetAllLevelInfoOnce();
    }
    co_return ActLevelInfo->contains(level) ? ActLevelInfo->at(level).*state : 0;
}

Task<> SetState(int level, std::string key, int LevelInfo::* state, int value)
{
    // Written first, so a write that throws leaves the cached value as it was.
    co_await Write(fmt::format("{}/{}/{}", RecordPath(kLevels), level, key), value);
    (*ActLevelInfo)[level].*state = value;
}

} // namespace

Task<int> GetAllLevelInfoOnce()
{
    const Snapshot levels = co_await ReadBranch(RecordPath(kLevels));
    if (levels.Exists()) {
        ActLevelInfo->clear();
    }
    for (const Snapshot& level : levels.Children()) {
        // Children whose key is not a number are passed over.
        if (const std::optional<int> number = ParseInt(level.Key())) {
            (*ActLevelInfo)[*number] = {IntOrZero(level.Child("Complete")), IntOrZero(level.Child("Bouns"))};
        }
    }
    co_return 1;
}

Task<int> GetComplete(int level)
{
    return GetState(level, &LevelInfo::complete);
}

Task<int> GetBouns(int level)
{
    return GetState(level, &LevelInfo::bouns);
}

Task<> SetComplete(int level, int stats)
{
    return SetState(level, "Complete", &LevelInfo::complete, stats);
}

Task<> SetBouns(int level, int stats)
{
    return SetState(level, "Bouns", &LevelInfo::bouns, stats);
}

Task<> ResetAll()
{
    return Write(RecordPath(kLevels), nullptr, [] { ActLevelInfo->clear(); });
}

Task<int> GetTutorial()
{
    return GetIntValue(RecordPath(kTutorial));
}

Task<> SetTutorial(int stats)
{
    return Write(RecordPath(kTutorial), stats);
}

} // namespace DBModifier::ActModifier
