#pragma once

#include "engine/device/device.h"

#include <string_view>

/// The real machine. Only the program asks it; the game sees it through `Device`.
namespace engine::Host {

/// All but the data folder.
Device::Facts ReadFacts();

/// The folder of that name in the user's XDG data folder. Throws when the environment names no home.
std::filesystem::path UserDataFolder(std::string_view name);

/// Makes the folder, for its owner only, unless it exists. Throws an `Error` of one line when it cannot be written.
void PrepareFolder(const std::filesystem::path& folder);

/// Hands an address to the user's browser or mail program.
void Launch(const std::string& url);

} // namespace engine::Host
