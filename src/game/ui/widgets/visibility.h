#pragma once

#include "engine/scene/node.h"

#include <initializer_list>

/// Shows or hides a part of a view that content may have left out.
inline void SetShown(engine::Ref<engine::Node> part, bool show)
{
    if (part) {
        part->SetActive(show);
    }
}

inline void SetShown(std::initializer_list<engine::Ref<engine::Node>> parts, bool show)
{
    for (const engine::Ref<engine::Node>& part : parts) {
        SetShown(part, show);
    }
}
