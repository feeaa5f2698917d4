#pragma once

#include "engine/async/task.h"
#include "engine/scene/node.h"

#include <functional>
#include <string>
#include <vector>

/// Templates that are loaded together, by label. The set "Enemies" is content/sets/Enemies.yaml: a list of template
/// paths, in which "folder/*" stands for every file directly in a folder. Every request ends in a later frame.
namespace engine::AssetSets {

/// The paths of a set; a label without a file has none.
Task<std::vector<std::string>> Locate(std::string label);

/// Loads one template and holds it. One is loaded a frame, in the order asked, so that a loading screen stays alive.
Task<Ref<Node>> Load(std::string location);

/// Gives up one hold. Templates are small, so they stay cached, and copies of them are never affected.
void Release(const Ref<Node>& asset);
int HeldCount();

/// Hears of every request that fails, in place of the previous hook.
void SetFailureHook(std::function<void(std::string_view message)> hook);

/// For tests: the next request for this label or location fails.
void FailNext(std::string labelOrLocation);

} // namespace engine::AssetSets
