#pragma once

#include "engine/base/ref.h"
#include "engine/reflect/type_info.h"

#include <vector>

namespace engine {

/// A call that content wrote as `Path.Action(argument)`.
struct BoundAction {
    static BoundAction To(Object& target, PreparedAction action, std::string text);

    Ref<Object> target;
    std::function<void(Object&)> call;
    std::string text; ///< As written, for the log.
};

/// A field in which content lists calls, such as what a button does.
struct ActionList {
    /// Calls each in order, skipping those whose target is gone. One that fails is logged and the rest still run.
    void Invoke() const;

    bool IsEmpty() const { return actions.empty(); }

    std::vector<BoundAction> actions;
};

} // namespace engine
