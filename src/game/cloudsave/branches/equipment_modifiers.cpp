/*
 * Stores the owned items as children of one branch, keyed by id, and the worn ones as a single
 * comma-separated text in another. Neither branch reads the other, so wearing an item does not
 * look up whether it is owned. The Add functions change a stored number by an amount, while the
 * Set functions overwrite it.
 */
#include "game/cloudsave/branches/equipment_modifiers.h"

#include "engine/base/log.h"
#include "game/cloudsave/comma_list.h"
#include "game/cloudsave/record_access.h"

using namespace engine;
using ProjectVQ::Data::OwingEquipmentData;

namespace DBModifier::OwingEquipmentModifier {
namespace {

OwingEquipmentData ParseItem(const services::Snapshot& stored)
{
    ExpectFields(stored);
    // The id is the child's key and is not stored as a field. The new record's own defaults serve
    // as fallbacks for the two fields below.
    OwingEquipmentData item{.EquipmentSourceID = NumberIn<int>(stored.Key())};
    item.Level = stored.Child("Level").Or(item.Level);
    item.Progress = stored.Child("Progress").Or(item.Progress);
    return item;
}

} // namespace

std::string RootPath()
{
    return RecordPath("Equipment");
}

std::string GetField_Level(int id)
{
    // Id 12 gives the root path followed by "/12/Level". `ParseItem` reads the same field names,
    // so a rename has to be made in both.
    return fmt::format("{}/{}/Level", RootPath(), id);
}

std::string GetField_Progress(int id)
{
    return fmt::format("{}/{}/Progress", RootPath(), id);
}

Task<std::vector<OwingEquipmentData>> LoadAll(Prefetch prefetch)
{
    return ReadChildren(RootPath(), std::move(prefetch), OnDamage::Skip, std::function(ParseItem));
}

Task<> Add(OwingEquipmentData equipmentData, Callback OnSaved)
{
    const std::string progressPath = GetField_Progress(equipmentData.EquipmentSourceID);
    // The level is awaited first and `OnSaved` goes with the second write, so the callback belongs
    // to the complete item and not to half of it.
    co_await Write(GetField_Level(equipmentData.EquipmentSourceID), equipmentData.Level);
    co_await Write(progressPath, equipmentData.Progress, OnSaved);
}

Task<bool> AddProgress(int id, int add, Callback OnSaved)
{
    return AddToCounter(GetField_Progress(id), add, std::move(OnSaved));
}

Task<bool> AddLevel(int id, int add, Callback OnSaved)
{
    Log::Info("id={}, add={}", id, add);
    return AddToCounter(GetField_Level(id), add, std::move(OnSaved));
}

Task<> SetLevel(int id, int level, Callback OnSaved)
{
    Log::Info("id={}, set level={}", id, level);
    return Write(GetField_Level(id), level, std::move(OnSaved));
}

Task<> SetProgress(int id, int progress, Callback OnSaved)
{
    return Write(GetField_Progress(id), progress, std::move(OnSaved));
}

} // namespace DBModifier::OwingEquipmentModifier

namespace DBModifier::EquipedEquipmentModifier {

std::string RootPath()
{
    return RecordPath("EquipedEquipment");
}

Task<std::vector<int>> LoadAll(std::string prefetch)
{
    return ReadIntegerList(RootPath(), std::move(prefetch));
}

Task<> Set(const std::vector<int>& ids, Callback OnSaved)
{
    // Replaces the whole list. No check for duplicates is made here, as `Equip` makes one.
    return Write(RootPath(), CommaList::Join(ids), std::move(OnSaved));
}

Task<> Equip(int id, Callback OnSaved)
{
    // The id is captured by value because the edit may run after `Equip` has returned its task.
    // The lambda answers with no text to leave the list alone: with "3,7" stored, id 7 gives
    // `nullopt`, while id 9 gives a new list to save.
    const auto putOn = [id](const std::string& worn) {
        return CommaList::Has(worn, std::to_string(id)) ? std::nullopt : std::optional(CommaList::With(worn, id));
    };
    return EditText(RootPath(), putOn, std::move(OnSaved));
}

Task<> Unequip(int id, Callback OnSaved)
{
    const auto takeOff = [id](const std::string& worn) { return CommaList::Without(worn, id); };
    return EditText(RootPath(), takeOff, std::move(OnSaved));
}

} // namespace DBModifier::EquipedEquipmentModifier
