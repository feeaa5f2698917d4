#pragma once

#include <string>
#include <string_view>

/// The settings of this build: the keys of content/settings/build.yaml. A new setting needs only a line there.
namespace engine::BuildSettings {

/// Throws when the file does not have the key.
const std::string& Text(std::string_view key);

/// "major.minor", perhaps with further parts.
const std::string& AppVersion();
bool IsDebug();

/// For tests: the setting reads as `text` until the runtime ends.
void Override(std::string key, std::string text);
void OverrideDebug(bool debug);

} // namespace engine::BuildSettings
