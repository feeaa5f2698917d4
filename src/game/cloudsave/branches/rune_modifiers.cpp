/*
 * Stores each rune as a child named by its `UID`, with its cells numbered from 0 below it, and the
 * locked grid slots as one comma-separated text. `Set` flattens a rune through `StoredFields` into
 * pairs of path and value, and `LoadAll` rebuilds it through `ParseRune`, `ParseCells` and
 * `ParseCell`. The parsers spell out the field names that the `GetField` functions put into paths,
 * so the two must agree. The functions for a single field change the stored value and leave a
 * loaded `RuneData` as it was.
 */
#include "game/cloudsave/branches/rune_modifiers.h"

#include "game/cloudsave/comma_list.h"
#include "game/cloudsave/record_access.h"

using namespace engine;
using namespace ProjectVQ::Data;
using services::Snapshot;

namespace DBModifier::RuneModifier {
namespace {

std::string RunePath(std::string_view uid)
{
    return ChildPath(RootPath(), uid);
}

// A coordinate is stored as the text of its JSON.

std::string TextOf(CoordinateData coordinate)
{
    return Json::From(coordinate).Write();
}

CoordinateData CoordinateIn(std::string_view text)
{
    // Reverses `TextOf`. There is no fallback as there is for the numbers, so a rune with an
    // unreadable coordinate counts as damaged.
    return Json::Parse(text).As<CoordinateData>();
}

std::shared_ptr<AbilityInstance> ParseCell(const Snapshot& stored)
{
    auto cell = std::make_shared<AbilityInstance>();
    cell->AbilitySourceID = stored.Child("AbilitySourceID").Or(cell->AbilitySourceID);
    cell->InstancePersent = stored.Child("InstancePersent").Or(cell->InstancePersent);
    cell->Level = stored.Child("Level").Or(cell->Level);
    // The cell keeps the stored text and the coordinate parsed from it, so code that changes one
    // has to change the other.
    cell->Coordinate = stored.Child("Coordinate").Text();
    cell->CoordinateData = CoordinateIn(cell->Coordinate);
    return cell;
}

/// Upgrades name a cell by its place in the list, so a gap in the numbers is damage.
std::vector<std::shared_ptr<AbilityInstance>> ParseCells(const Snapshot& stored)
{
    // `StoredFields` writes nothing below "AbilityInstance" for a rune without cells, so a missing
    // child means an empty list and not damage.
    if (stored.Exists()) {
        ExpectFields(stored);
    }
    std::vector<std::shared_ptr<AbilityInstance>> cells;
    // The number of children sets the end of the loop, and the stored "AbilityInstanceCount" is
    // not consulted. With children "0" and "2" the count is 2, so "0" and "1" are read, and the
    // missing "1" has no coordinate to parse.
    for (int i = 0; i < Count(stored.Value().Members()); ++i) {
        cells.push_back(ParseCell(stored.Child(std::to_string(i))));
    }
    return cells;
}

std::shared_ptr<RuneData> ParseRune(const Snapshot& stored)
{
    auto rune = std::make_shared<RuneData>();
    // The `UID` is the child's key, and `StoredFields` does not write it as a field.
    rune->UID = stored.Key();
    rune->RaritySettingID = stored.Child("RaritySettingID").Or(rune->RaritySettingID);
    rune->Level = stored.Child("Level").Or(rune->Level);
    rune->Mode = stored.Child("Mode").Or(rune->Mode);
    rune->InPageIndex = stored.Child("InPageIndex").Or(rune->InPageIndex);
    rune->InPageCoordinateString = stored.Child("InPageCoordinateString").Text();
    rune->InPageCoordinate = CoordinateIn(rune->InPageCoordinateString);
    rune->AbilityInstance = ParseCells(stored.Child("AbilityInstance"));
    return rune;
}

Json::Object StoredFields(const RuneData& rune)
{
    const std::string& uid = rune.UID;
    // Checked before anything is built, because the coordinate is dereferenced below. As this
    // throws before the update is sent, a rune that is not placed leaves the record untouched.
    if (!rune.InPageCoordinate) {
        throw Error("rune {} cannot be saved before it is placed", uid);
    }
    Json::Object fields{
        {GetField_InPageCoordinate(uid), TextOf(*rune.InPageCoordinate)},
        {GetField_InPageIndex(uid), rune.InPageIndex},
        {GetField_Level(uid), rune.Level},
        {GetField_RaritySettingID(uid), rune.RaritySettingID},
        {GetField_AbilityInstanceCount(uid), Count(rune.AbilityInstance)},
        {GetField_Mode(uid), rune.Mode},
    };
    // Adds four fields for each cell to the six above, so a rune with three cells gives 18 pairs.
    // The place in the list becomes the cell's key, which is how `ParseCells` finds it again.
    for (int i = 0; i < Count(rune.AbilityInstance); ++i) {
        const AbilityInstance& cell = *At(rune.AbilityInstance, i);
        fields.push_back({GetField_AbilityInstance_AbilitySourceID(uid, i), cell.AbilitySourceID});
        // Written from the cell's `Offset()`, not from the `Coordinate` text that `ParseCell`
        // fills in.
        fields.push_back({GetField_AbilityInstance_Coordnate(uid, i), TextOf(cell.Offset())});
        fields.push_back({GetField_AbilityInstance_InstancePersent(uid, i), cell.InstancePersent});
        fields.push_back({GetField_AbilityInstance_Level(uid, i), cell.Level});
    }
    return fields;
}

} // namespace

std::string RootPath()
{
    return RecordPath("OwingRune");
}

std::string GetField_RaritySettingID(std::string_view uid)
{
    return RunePath(uid) + "/RaritySettingID";
}

std::string GetField_Level(std::string_view uid)
{
    return RunePath(uid) + "/Level";
}

std::string GetField_AbilityInstanceCount(std::string_view uid)
{
    return RunePath(uid) + "/AbilityInstanceCount";
}

std::string GetField_Mode(std::string_view uid)
{
    return RunePath(uid) + "/Mode";
}

std::string GetField_InPageCoordinate(std::string_view uid)
{
    return RunePath(uid) + "/InPageCoordinateString";
}

std::string GetField_InPageIndex(std::string_view uid)
{
    return RunePath(uid) + "/InPageIndex";
}

std::string GetField_AbilityInstance_RootPath(std::string_view uid, int index)
{
    // For uid "a1" and index 2 the path ends in "a1/AbilityInstance/2". The index counts from 0
    // and is the cell's place in the rune's list.
    return fmt::format("{}/AbilityInstance/{}", RunePath(uid), index);
}

std::string GetField_AbilityInstance_AbilitySourceID(std::string_view uid, int index)
{
    return GetField_AbilityInstance_RootPath(uid, index) + "/AbilitySourceID";
}

std::string GetField_AbilityInstance_Coordnate(std::string_view uid, int index)
{
    return GetField_AbilityInstance_RootPath(uid, index) + "/Coordinate";
}

std::string GetField_AbilityInstance_InstancePersent(std::string_view uid, int index)
{
    return GetField_AbilityInstance_RootPath(uid, index) + "/InstancePersent";
}

std::string GetField_AbilityInstance_Level(std::string_view uid, int index)
{
    return GetField_AbilityInstance_RootPath(uid, index) + "/Level";
}

Task<std::vector<std::shared_ptr<RuneData>>> LoadAll(Prefetch prefetch)
{
    return ReadChildren(RootPath(), std::move(prefetch), OnDamage::Skip, std::function(ParseRune));
}

Task<> Set(std::shared_ptr<const RuneData> rune, Callback OnSaved)
{
    // The fields are collected before the wait, so a change made to the rune while the write is
    // under way is not part of it. The shared pointer is held by value, which keeps the rune alive
    // until the task ends.
    co_await WriteTogether(StoredFields(*rune), OnSaved);
}

Task<> Remove(std::shared_ptr<const RuneData> rune, Callback OnSaved)
{
    // Only the `UID` is used. Null at the rune's own path deletes its cells along with it.
    co_await Write(RunePath(rune->UID), nullptr, OnSaved);
}

Task<> ClearAll(Callback OnSaved)
{
    return Write(RootPath(), nullptr, std::move(OnSaved));
}

Task<bool> AddLevel(std::string_view uid, int add, Callback OnSaved)
{
    return AddToCounter(GetField_Level(uid), add, std::move(OnSaved));
}

Task<bool> AddAbilityInstanceLevel(std::string_view uid, int index, int add, Callback OnSaved)
{
    return AddToCounter(GetField_AbilityInstance_Level(uid, index), add, std::move(OnSaved));
}

Task<> ChangeAbilityInstancePercent(std::string_view uid, int index, float num)
{
    // Replaces the percentage, where the two functions above add to a level. The index must be
    // that of a stored cell: writing to 5 on a rune with cells 0 to 2 would leave four children,
    // and `ParseCells` would then look for a cell 3 that is not there.
    return Write(GetField_AbilityInstance_InstancePersent(uid, index), num);
}

} // namespace DBModifier::RuneModifier

namespace DBModifier::BagStatsModifier {

Task<std::vector<int>> LoadAll(std::string prefetch)
{
    return ReadIntegerList(RecordPath("LockedSlot"), std::move(prefetch));
}

Task<> Unlock(int index, Callback OnSaved)
{
    // The list names the slots that are still locked, so unlocking one takes its index out:
    // "8,9,10" without 8 leaves 9 and 10. The index is captured by value, as the edit may run
    // after this function has returned.
    const auto unlock = [index](const std::string& locked) { return CommaList::Without(locked, index); };
    return EditText(RecordPath("LockedSlot"), unlock, std::move(OnSaved));
}

} // namespace DBModifier::BagStatsModifier
