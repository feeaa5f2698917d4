/*
 * Answers every question from one set of facts in a slot, so what is written through CurrentFacts
 * shows in the next call.
 */
#include "engine/device/device.h"

#include "engine/base/error.h"
#include "engine/base/slot.h"

namespace engine::Device {
namespace {

Slot<Facts> facts;

} // namespace

Facts& CurrentFacts()
{
    return *facts;
}

const std::string& Model()
{
    return facts->model;
}

const std::string& OperatingSystem()
{
    return facts->operatingSystem;
}

const std::string& SystemLanguage()
{
    return facts->language;
}

bool IsNetworkReachable()
{
    return facts->isNetworkReachable();
}

const std::filesystem::path& DataFolder()
{
    // The path is empty by default, so asking before it is set ends here.
    if (facts->dataFolder.empty()) {
        throw Error("No data folder was set");
    }
    return facts->dataFolder;
}

} // namespace engine::Device
