#pragma once

#include "engine/scene/node.h"

#include <functional>
#include <string>

/// The sets of templates that are loaded and released by label, such as "Enemies".
namespace ProjectZK::GameResource::GameResourceManager {

/// Starts loading. For a label that is loading or loaded it does nothing and calls nothing back. A load that fails
/// forgets the label before it calls `onFailed`. Any callback may be empty.
void Init(const std::string& key, std::function<void()> onInited,
          std::function<void(const std::string& name)> onAssetLoaded = {}, std::function<void()> onFailed = {});

/// True from `Init` on, while the load is still running too.
bool IsLoaded(std::string_view key);

/// None, with a log line, for a label that is not held. Throws when its set is not ready or lacks the name.
engine::Ref<engine::Node> Load(std::string_view key, std::string_view name);

void Unload(std::string_view key);

} // namespace ProjectZK::GameResource::GameResourceManager
