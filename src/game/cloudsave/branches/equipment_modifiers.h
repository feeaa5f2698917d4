#pragma once

#include "game/cloudsave/db_modifier.h"
#include "game/core/data/item_records.h"

/// The items that the player owns, by their row's id. None is ever removed.
namespace DBModifier::OwingEquipmentModifier {

std::string RootPath();
std::string GetField_Level(int id);
std::string GetField_Progress(int id);

/// A damaged item is logged and left out.
engine::Task<std::vector<ProjectVQ::Data::OwingEquipmentData>> LoadAll(Prefetch prefetch = {});

/// Overwrites an item that is owned already.
engine::Task<> Add(ProjectVQ::Data::OwingEquipmentData equipmentData, Callback OnSaved = {});
engine::Task<bool> AddProgress(int id, int add, Callback OnSaved = {});
engine::Task<bool> AddLevel(int id, int add, Callback OnSaved = {});
engine::Task<> SetLevel(int id, int level, Callback OnSaved = {});
engine::Task<> SetProgress(int id, int progress, Callback OnSaved = {});

} // namespace DBModifier::OwingEquipmentModifier

/// The ids of the items that the hero wears.
namespace DBModifier::EquipedEquipmentModifier {

std::string RootPath();

/// Reads the list unless its text is given.
engine::Task<std::vector<int>> LoadAll(std::string prefetch = {});
engine::Task<> Set(const std::vector<int>& ids, Callback OnSaved = {});
/// An item that is worn already is not saved again.
engine::Task<> Equip(int id, Callback OnSaved = {});
engine::Task<> Unequip(int id, Callback OnSaved = {});

} // namespace DBModifier::EquipedEquipmentModifier
