#pragma once

#include "game/cloudsave/db_data.h"
#include "game/cloudsave/db_modifier.h"

/// Which hero is in use, and each one's level, experience and stat points. A `heroID` is the text of a `HeroKey`.
namespace DBModifier::HeroLevelDataModifier {

/// Empty until the branch is loaded.
std::string& CurrentHeroID();
/// Throws while there is none.
int GetCurrentHeroIDWithoutMode();

std::string DataRootPath();
std::string GetRootPath(std::string_view id);
std::string GetFieldPath_Level(std::string_view id);
std::string GetFieldPath_Exp(std::string_view id);
std::string GetFieldPath_LevelStatsDatasRoot(std::string_view heroID, int abilityID);
std::string GetFieldPath_LevelStatsData_Level(std::string_view id, int abilityID);

/// Also sets `CurrentHeroID`.
engine::Task<std::vector<ProjectVQ::Data::DBData::HeroLevelData>> LoadAll(Prefetch prefetch = {});

engine::Task<> SetCurrentHeroID(std::string heroID);
/// At level 1 without experience, even if it exists.
engine::Task<> AddCharacter(std::string_view heroID);
engine::Task<> SetExp(std::string_view heroID, int value, Callback OnSaved = {});
engine::Task<> SetLevel(std::string_view heroID, int value, Callback OnSaved = {});
engine::Task<> SetAbilityLevel(std::string_view heroID, int abilityID, int value, Callback OnSaved = {});
engine::Task<> RemoveAbility(std::string_view heroID, int abilityID, Callback OnSaved = {});
/// Back to level 1, without experience or stat points.
engine::Task<> ResetAllHero();

engine::Task<bool> AddExp(std::string_view heroID, int add, Callback OnSaved = {});
engine::Task<bool> AddLevel(std::string_view heroID, int add, Callback OnSaved = {});
engine::Task<bool> AddAbilityLevel(std::string_view heroID, int abilityID, int add, Callback OnSaved = {});

} // namespace DBModifier::HeroLevelDataModifier

/// Each hero's rank ("Level") and cards ("Progress"). Here a `heroID` is the character's id, whatever the mode.
namespace DBModifier::HeroSkillDataModifier {

std::string DataRootPath();

engine::Task<ProjectVQ::Data::DBData::HeroSkills> LoadAll(Prefetch prefetch = {});
engine::Task<> SetSkillLevel(std::string_view heroID, int set);
engine::Task<bool> AddSkillLevel(std::string_view heroID, int add);
engine::Task<bool> AddSkillProgress(std::string_view heroID, int add);
engine::Task<> RemoveAll();

} // namespace DBModifier::HeroSkillDataModifier
