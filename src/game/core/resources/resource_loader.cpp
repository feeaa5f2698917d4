/*
 * Loads all assets of one label in the background: it first asks for their locations, then starts
 * one routine per location. Each finished asset is stored under its short name, and the set is
 * ready when there are as many names as locations. A failure or Unload sets `m_abandoned`, which
 * is never cleared; routines that finish afterwards release what they loaded and raise nothing.
 */
#include "game/core/resources/resource_loader.h"

#include "engine/assets/asset_sets.h"
#include "engine/base/log.h"
#include "game/core/tools/general_coroutine_runner.h"
#include "services/preferences.h"

namespace ProjectZK::GameResource {
namespace {

using namespace engine;

constexpr float kPauseBeforeFailure = 0.5F; ///< Seconds; it paces callers that start again at once.

// Cuts the folders and everything from the first dot: "units/Orc.v2.prefab" gives "Orc". Without a
// slash, rfind yields npos, which wraps to 0 when 1 is added, so the whole text is used.
std::string AssetNameOf(std::string_view location)
{
    const std::string_view file = location.substr(location.rfind('/') + 1);
    return std::string(file.substr(0, file.find('.')));
}

} // namespace

ResourceLoader::ResourceLoader(std::string key) : m_key(std::move(key))
{
    AssetSets::SetFailureHook([label = m_key](std::string_view message) {
        Log::Error("{} load resource failed exception={}", label, message);
    });
}

void ResourceLoader::Init()
{
    StartOnRunner(LoadLocations());
}

Ref<Node> ResourceLoader::Load(std::string_view fileName) const
{
    if (!m_ready) {
        throw Error("[{}] the set is not ready", m_key);
    }
    const auto entry = m_nameToObj.find(fileName);
    if (entry == m_nameToObj.end()) {
        throw Error("[{}] the set has no file {}", m_key, fileName);
    }
    return entry->second;
}

void ResourceLoader::Unload()
{
    m_abandoned = true;
    // The exchange empties the map before the first release, so a second Unload has nothing to
    // release again.
    for (const auto& [name, asset] : std::exchange(m_nameToObj, {})) {
        AssetSets::Release(asset);
    }
}

Routine ResourceLoader::LoadLocations()
{
    services::Preferences().Save();
    const auto request = AssetSets::Locate(m_key);
    co_await Until([&request] { return request.IsDone(); });
    if (request.Failure()) {
        co_await Fail(" !_loadResourceLocationHandler.IsValid");
        co_return;
    }
    // The full list must be in place before any load starts, because FinishIfComplete compares
    // against its size.
    m_list = request.Result();
    if (m_list.empty()) {
        Log::Info("have no asset, will continue anyway");
        // With no locations there is no LoadAsset to report completion, so it is done here; the
        // loop below then does nothing.
        FinishIfComplete();
    }
    for (const std::string& location : m_list) {
        StartOnRunner(LoadAsset(location));
    }
}

// The location is taken by value, so the routine owns it across its waits.
Routine ResourceLoader::LoadAsset(std::string location)
{
    const auto request = AssetSets::Load(location);
    co_await Until([&request] { return request.IsDone(); });
    if (request.Failure()) {
        co_await Fail(" !_loadHandler.IsValid");
        co_return;
    }
    if (!request.Result()) {
        co_await Fail(" _loadHandler.result is null");
        co_return;
    }
    const std::string name = AssetNameOf(location);
    if (!m_abandoned) {
        OnAssetLoaded.Raise(name);
    }
    // Tested again because a handler of OnAssetLoaded may have called Unload just now.
    if (m_abandoned) {
        AssetSets::Release(request.Result());
    } else if (m_nameToObj.emplace(name, request.Result()).second) {
        FinishIfComplete();
    } else {
        // The map did not take this asset, so Unload would not release it. "a/Orc.prefab" and
        // "b/Orc.prefab" clash like this; the count would stay at one of two and the set would
        // never be ready.
        AssetSets::Release(request.Result());
        co_await Fail(" holds two assets named " + name);
    }
}

Routine ResourceLoader::Fail(std::string reason)
{
    Log::Warning("{}{}", m_key, reason);
    co_await GameSeconds(kPauseBeforeFailure);
    // Several loads may fail and wait here together. The first to go on abandons the set, and the
    // others then stop, so OnFailed is raised once.
    if (!m_abandoned) {
        Unload();
        OnFailed.Raise();
    }
}

void ResourceLoader::FinishIfComplete()
{
    if (!m_abandoned && m_nameToObj.size() == m_list.size()) {
        // Set before the event, so that its handlers can already call Load.
        m_ready = true;
        OnAllLoaded.Raise();
    }
}

} // namespace ProjectZK::GameResource
