#pragma once

#include "engine/scene/node.h"

namespace ProjectVQ {
class Character;
}

/// A component that acts for a fighter: a hit box, a projectile, a spawner, some effect steps.
class IOwnerSettable {
public:
    virtual void SetOwner(engine::Ref<ProjectVQ::Character> character) = 0;

protected:
    ~IOwnerSettable() = default;
};

/// Gives the owner to every such component on and below `root`, inactive ones included.
inline void SetOwnerBelow(const engine::Node& root, engine::Ref<ProjectVQ::Character> owner)
{
    for (const auto& component : root.FindAllInChildren<IOwnerSettable>(engine::Search::All)) {
        component->SetOwner(owner);
    }
}
