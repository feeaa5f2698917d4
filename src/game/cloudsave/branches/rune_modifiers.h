#pragma once

#include "game/cloudsave/db_modifier.h"
#include "game/core/data/rune_data.h"

#include <array>

/// The runes that the player owns, by their `UID`.
namespace DBModifier::RuneModifier {

std::string RootPath();
std::string GetField_RaritySettingID(std::string_view uid);
std::string GetField_Level(std::string_view uid);
std::string GetField_AbilityInstanceCount(std::string_view uid);
std::string GetField_Mode(std::string_view uid);
std::string GetField_InPageCoordinate(std::string_view uid);
std::string GetField_InPageIndex(std::string_view uid);
std::string GetField_AbilityInstance_RootPath(std::string_view uid, int index);
std::string GetField_AbilityInstance_AbilitySourceID(std::string_view uid, int index);
std::string GetField_AbilityInstance_Coordnate(std::string_view uid, int index);
std::string GetField_AbilityInstance_InstancePersent(std::string_view uid, int index);
std::string GetField_AbilityInstance_Level(std::string_view uid, int index);

/// A damaged rune is logged and left out.
engine::Task<std::vector<std::shared_ptr<ProjectVQ::Data::RuneData>>> LoadAll(Prefetch prefetch = {});

/// Writes a placed rune as it is now, all or nothing. Stored cells beyond its last one stay.
engine::Task<> Set(std::shared_ptr<const ProjectVQ::Data::RuneData> rune, Callback OnSaved = {});
engine::Task<> Remove(std::shared_ptr<const ProjectVQ::Data::RuneData> rune, Callback OnSaved = {});
engine::Task<> ClearAll(Callback OnSaved = {});

engine::Task<bool> AddLevel(std::string_view uid, int add, Callback OnSaved = {});
engine::Task<bool> AddAbilityInstanceLevel(std::string_view uid, int index, int add, Callback OnSaved = {});
engine::Task<> ChangeAbilityInstancePercent(std::string_view uid, int index, float num);

} // namespace DBModifier::RuneModifier

/// The cells of the hero's rune grid that are still locked.
namespace DBModifier::BagStatsModifier {

/// Those of a new player.
inline constexpr std::array _initData{8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};

/// Reads the list unless its text is given.
engine::Task<std::vector<int>> LoadAll(std::string prefetch = {});
engine::Task<> Unlock(int index, Callback OnSaved = {});

} // namespace DBModifier::BagStatsModifier
