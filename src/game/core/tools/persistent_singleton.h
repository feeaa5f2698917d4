#pragma once

#include "engine/scene/component.h"

/// For a component's `OnWake`: the first of its class becomes `instance` and outlasts scene loads, and any other
/// destroys its node. Answers whether it is the one.
template <class T>
bool BecomePersistentInstance(engine::Ref<T>& instance, T& component)
{
    if (instance && instance != &component) {
        component.GetNode().Destroy();
        return false;
    }
    instance = component;
    component.GetNode().KeepAcrossLoads();
    return true;
}
