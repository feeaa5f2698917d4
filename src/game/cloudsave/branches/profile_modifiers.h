#pragma once

#include "game/cloudsave/db_modifier.h"

namespace DBModifier::NameModifier {

engine::Task<std::string> Load();
/// Renames the player on this season's leaderboard too.
engine::Task<> Set(std::string newName);

} // namespace DBModifier::NameModifier

/// The player's avatar. Neither operation calls `OnSaved`.
namespace DBModifier::AccountInfoModifier {

/// Fails when none is stored.
engine::Task<int> Get(Callback OnSaved = {});
/// The key "Av" is the avatar, which this season's leaderboard gets too. Any other is a value at the record's top.
engine::Task<> Set(std::string key, int info, Callback OnSaved = {});

} // namespace DBModifier::AccountInfoModifier
