/*
 * Keeps two branches: level, experience and stat points by the text of a `HeroKey`, and rank and
 * cards by plain character id. In the first, the id of the current hero lies beside the heroes
 * themselves, so a loop over the children has to tell it apart. That id also has a copy in memory,
 * which `LoadAll` and `SetCurrentHeroID` update and `GetCurrentHeroIDWithoutMode` parses. Load the
 * branch before relying on that copy.
 */
#include "game/cloudsave/branches/hero_modifiers.h"

#include "engine/base/slot.h"
#include "engine/base/text.h"
#include "game/cloudsave/record_access.h"
#include "game/cloudsave/transaction_runner.h"

using namespace engine;
using namespace ProjectVQ::Data;
using services::Snapshot;

namespace DBModifier::HeroLevelDataModifier {
namespace {

// The branch's two children that are not heroes.
constexpr const char* kCurrentHero = "CurrentHeroID";
constexpr const char* kCharacterSkill = "CharacterSkill";

// The copy in memory of the stored choice. `CurrentHeroID` hands out a reference to it, so
// assigning through that changes the copy without saving anything.
Slot<std::string> currentHeroID;

std::vector<AbilityInstance> ParseStatPoints(const Snapshot& stats)
{
    std::vector<AbilityInstance> spent;
    for (const Snapshot& stat : stats.Children()) {
        // A child counts only if its key is an integer and it has a level. "12" with level 3
        // becomes ability 12 at level 3, while a key such as "x" is passed over without an error.
        if (const std::optional<int> abilityID = ParseInt(stat.Key()); abilityID && stat.HasChild("Level")) {
            spent.push_back({.AbilitySourceID = *abilityID, .Level = IntOrZero(stat.Child("Level"))});
        }
    }
    return spent;
}

DBData::HeroLevelData ParseHero(const Snapshot& hero)
{
    ExpectFields(hero);
    // The character and the mode both come from the child's key. The fallbacks below, level 1 and
    // no experience, match what `AddCharacter` writes.
    const HeroKey key = HeroKey::Parse(hero.Key());
    return {.HeroCharacterID = key.id,
            .Mode = key.mode,
            .Level = hero.Child("Level").Or(1),
            .Exp = hero.Child("Exp").Or(0),
            .LevelStatsDatas = ParseStatPoints(hero.Child("LevelStatsDatas"))};
}

} // namespace

std::string& CurrentHeroID()
{
    return *currentHeroID;
}

int GetCurrentHeroIDWithoutMode()
{
    return HeroKey::Parse(CurrentHeroID()).id;
}

std::string DataRootPath()
{
    return RecordPath("HeroLevelData");
}

std::string GetRootPath(std::string_view id)
{
    return ChildPath(DataRootPath(), id);
}

std::string GetFieldPath_Level(std::string_view id)
{
    return GetRootPath(id) + "/Level";
}

std::string GetFieldPath_Exp(std::string_view id)
{
    return GetRootPath(id) + "/Exp";
}

std::string GetFieldPath_LevelStatsDatasRoot(std::string_view heroID, int abilityID)
{
    return fmt::format("{}/LevelStatsDatas/{}", GetRootPath(heroID), abilityID);
}

std::string GetFieldPath_LevelStatsData_Level(std::string_view id, int abilityID)
{
    return GetFieldPath_LevelStatsDatasRoot(id, abilityID) + "/Level";
}

Task<std::vector<DBData::HeroLevelData>> LoadAll(Prefetch prefetch)
{
    // An exception from `ParseHero` ends the whole load, since nothing here catches it. If the
    // branch holds no current hero, the copy in memory keeps its earlier value.
    const Snapshot branch = co_await ReadBranch(DataRootPath(), prefetch);
    std::vector<DBData::HeroLevelData> heroes;
    for (const Snapshot& child : branch.Children()) {
        if (child.Key() == kCurrentHero) {
            CurrentHeroID() = child.Text();
        } else if (child.Key() != kCharacterSkill) {
            heroes.push_back(ParseHero(child));
        }
    }
    co_return heroes;
}

Task<> SetCurrentHeroID(std::string heroID)
{
    // Saved first and copied to memory afterwards, so a write that throws leaves the old hero
    // current. The id is taken by value because it is needed again after the wait.
    co_await Write(GetRootPath(kCurrentHero), heroID);
    CurrentHeroID() = heroID;
}

Task<> AddCharacter(std::string_view heroID)
{
    // Both fields go in one update, so a hero is not stored with only one of them. Stat points are
    // not among the changes, so adding a hero that exists keeps them.
    return WriteTogether({{GetFieldPath_Exp(heroID), 0}, {GetFieldPath_Level(heroID), 1}});
}

Task<> SetExp(std::string_view heroID, int value, Callback OnSaved)
{
    return Write(GetFieldPath_Exp(heroID), value, std::move(OnSaved));
}

Task<> SetLevel(std::string_view heroID, int value, Callback OnSaved)
{
    return Write(GetFieldPath_Level(heroID), value, std::move(OnSaved));
}

Task<> SetAbilityLevel(std::string_view heroID, int abilityID, int value, Callback OnSaved)
{
    return Write(GetFieldPath_LevelStatsData_Level(heroID, abilityID), value, std::move(OnSaved));
}

Task<> RemoveAbility(std::string_view heroID, int abilityID, Callback OnSaved)
{
    // Null deletes the ability's whole entry, and `ParseStatPoints` then no longer finds it.
    // Writing level 0 instead would leave an entry in the list.
    return Write(GetFieldPath_LevelStatsDatasRoot(heroID, abilityID), nullptr, std::move(OnSaved));
}

Task<> ResetAllHero()
{
    const std::string root = DataRootPath();
    // The branch is read first because its children tell which heroes there are to reset.
    const Snapshot branch = co_await ReadBranch(root);
    Json::Object changes;
    for (const Snapshot& child : branch.Children()) {
        // The choice of hero is a plain text without fields below it, and it survives the reset.
        if (child.Key() != kCurrentHero) {
            const std::string hero = ChildPath(root, child.Key());
            changes.push_back({hero + "/Exp", 0});
            changes.push_back({hero + "/Level", 1});
            changes.push_back({hero + "/LevelStatsDatas", nullptr});
        }
    }
    // Each child taken above added three changes. They are sent in a single update, so that no
    // hero is left reset while another is not.
    co_await WriteTogether(changes);
}

Task<bool> AddExp(std::string_view heroID, int add, Callback OnSaved)
{
    return AddToCounter(GetFieldPath_Exp(heroID), add, std::move(OnSaved));
}

Task<bool> AddLevel(std::string_view heroID, int add, Callback OnSaved)
{
    return AddToCounter(GetFieldPath_Level(heroID), add, std::move(OnSaved));
}

Task<bool> AddAbilityLevel(std::string_view heroID, int abilityID, int add, Callback OnSaved)
{
    return AddToCounter(GetFieldPath_LevelStatsData_Level(heroID, abilityID), add, std::move(OnSaved));
}

} // namespace DBModifier::HeroLevelDataModifier

namespace DBModifier::HeroSkillDataModifier {
namespace {

std::string FieldPath(std::string_view heroID, std::string_view field)
{
    // `DataRootPath` is the one of this namespace, "HeroSkillData", and not the one for hero
    // levels above.
    return ChildPath(ChildPath(DataRootPath(), heroID), field);
}

std::shared_ptr<DBData::HeroSkillData> ParseRank(const Snapshot& hero)
{
    ExpectFields(hero);
    // The key is a bare character id here, so it is parsed as a number and not as a `HeroKey`. A
    // key that is no integer gives id 0 instead of an error. A missing rank counts as 0, whereas a
    // missing hero level counts as 1.
    return std::make_shared<DBData::HeroSkillData>(ParseInt(hero.Key()).value_or(0), hero.Child("Level").Or(0),
                                                   hero.Child("Progress").Or(0));
}

} // namespace

std::string DataRootPath()
{
    return RecordPath("HeroSkillData");
}

Task<DBData::HeroSkills> LoadAll(Prefetch prefetch)
{
    // Unlike equipment and runes, a damaged entry fails the load instead of being left out.
    return ReadChildren(DataRootPath(), std::move(prefetch), OnDamage::Fail, std::function(ParseRank));
}

Task<> SetSkillLevel(std::string_view heroID, int set)
{
    return Write(FieldPath(heroID, "Level"), set);
}

Task<bool> AddSkillLevel(std::string_view heroID, int add)
{
    // Rank and cards are changed by separate transactions, and nothing here ties one to the other.
    // A caller that trades cards for a rank has to look at both answers.
    return TransactionRunner(SaveDBRoot()).Run(FieldPath(heroID, "Level"), add);
}

Task<bool> AddSkillProgress(std::string_view heroID, int add)
{
    return TransactionRunner(SaveDBRoot()).Run(FieldPath(heroID, "Progress"), add);
}

Task<> RemoveAll()
{
    // Deletes the branch in one write without reading it, since no child has to be kept, unlike in
    // `ResetAllHero`.
    return Write(DataRootPath(), nullptr);
}

} // namespace DBModifier::HeroSkillDataModifier
