#pragma once

#include "engine/reflect/type_info.h"

#include <functional>
#include <vector>

/// What a content check asks of the registered classes: which there are, and which content makes.
namespace engine::Types {

/// Every registered class once, in the order of their names.
std::vector<const TypeInfo*> All();

/// Hears the class of each object that content makes, with the value it is made from.
using MadeHook = std::function<void(const TypeInfo& type, const Value& written)>;
/// Until it is set again, or the runtime ends; empty to stop.
void SetMadeHook(MadeHook hook);

} // namespace engine::Types
