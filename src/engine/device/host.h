#pragma once

#include "engine/device/device.h"

#include <string_view>

/// The real machine. Only the program asks it; the game sees it through `Device`.
namespace engine::Host {

/// Fills in all but the data folder.
void ReadFacts(Device::Facts& facts);

/// The folder of that name in the user's XDG data folder. Throws when the environment names no home.
std::filesystem::path UserDataFolder(std::string_view name);

/// Hands an address to the user's browser or mail program.
void Launch(const std::string& url);

} // namespace engine::Host
