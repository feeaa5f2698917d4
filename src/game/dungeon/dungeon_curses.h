#pragma once

#include "engine/scene/component.h"

namespace ProjectVQ {

/// Something that changes the dungeon for the length of a run.
class DungeonCursesBase : public engine::Component {
public:
    virtual void Active() = 0;
    virtual void Deactive() = 0;
};

/// Where a run would be offered its curse. There is no screen for the offer, so no curse is ever selected.
class DungeonCursesApplier : public engine::Component {
public:
    void StartRoll();

    engine::Event<engine::Ref<DungeonCursesBase>> OnSelected;
};

} // namespace ProjectVQ
