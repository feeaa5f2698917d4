#pragma once

#include <filesystem>
#include <functional>
#include <string>

/// What the game can know about the machine it runs on.
namespace engine::Device {

/// The defaults describe a made-up machine, so that tests come out the same everywhere.
struct Facts {
    std::string model = "Test device";
    std::string operatingSystem = "Test system";
    std::string language = "en";
    std::function<bool()> isNetworkReachable = [] { return true; };
    std::filesystem::path dataFolder;
};

/// The facts in force, for the program and for tests to set.
Facts& CurrentFacts();

const std::string& Model();
const std::string& OperatingSystem();
/// The user's language as a lower-case code without a region: "pt".
const std::string& SystemLanguage();
/// Whether the machine is on a network now; that does not promise that any server answers.
bool IsNetworkReachable();
/// Where this install keeps its files between starts. Throws when none was set.
const std::filesystem::path& DataFolder();

} // namespace engine::Device
