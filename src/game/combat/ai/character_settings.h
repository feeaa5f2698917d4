#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace ProjectVQ {
class Hero;
}

/// How a hero would jump. It holds the settings only: nothing in the game jumps by them.
class Jump : public engine::Component {
public:
    static void Describe(engine::Type<Jump>& type);

    engine::Ref<ProjectVQ::Hero> hero;
    engine::LayerMask layerMask;
    float jumpMinheightReq = 0;
    float jumpFloat = 0;
    float fallFloat = 0;
};

/// A marker that the game does not act on.
class SetTransformWithCharacterStats : public engine::Component {};
