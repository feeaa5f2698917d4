/*
 * Keeps one ResourceLoader per label in a map and forwards loading, lookup and release to it. A
 * label is in the map from Init until Unload or a failed load, and being there is all that
 * IsLoaded tests.
 */
#include "game/core/resources/game_resource_manager.h"

#include "engine/base/log.h"
#include "engine/base/slot.h"
#include "game/core/resources/resource_loader.h"

namespace ProjectZK::GameResource::GameResourceManager {
namespace {

engine::Slot<std::map<std::string, std::shared_ptr<ResourceLoader>, std::less<>>> m_keyToLoader;

std::shared_ptr<ResourceLoader> FindLoader(std::string_view key)
{
    const auto entry = m_keyToLoader->find(key);
    if (entry == m_keyToLoader->end()) {
        engine::Log::Warning("!m_keyToLoader.ContainsKey, key={}", key);
        return nullptr;
    }
    return entry->second;
}

} // namespace

void Init(const std::string& key, std::function<void()> onInited, std::function<void(const std::string&)> onAssetLoaded,
          std::function<void()> onFailed)
{
    if (IsLoaded(key)) {
        return;
    }
    const auto loader = std::make_shared<ResourceLoader>(key);
    loader->OnAllLoaded.Add(std::move(onInited));
    loader->OnAssetLoaded.Add(std::move(onAssetLoaded));
    // The label is captured by copy, because the load can fail long after Init has returned and
    // its `key` reference has ended. This handler is added before the caller's, so `onFailed` may
    // call Init for the same label again.
    loader->OnFailed.Add([key] {
        engine::Log::Info("remove {}", key);
        m_keyToLoader->erase(key);
    });
    loader->OnFailed.Add(std::move(onFailed));
    // The loader is entered before it starts, so its callbacks can already find the set through
    // Load.
    m_keyToLoader->emplace(key, loader);
    loader->Init();
}

bool IsLoaded(std::string_view key)
{
    return m_keyToLoader->contains(key);
}

engine::Ref<engine::Node> Load(std::string_view key, std::string_view name)
{
    const auto loader = FindLoader(key);
    return loader ? loader->Load(name) : nullptr;
}

void Unload(std::string_view key)
{
    if (const auto loader = FindLoader(key)) {
        loader->Unload();
        // The loader is unloaded before it is forgotten, so assets still on their way are released
        // when they arrive. std::less<> lets find take a string_view, but erase by key needs a
        // std::string.
        m_keyToLoader->erase(std::string(key));
    }
}

} // namespace ProjectZK::GameResource::GameResourceManager
