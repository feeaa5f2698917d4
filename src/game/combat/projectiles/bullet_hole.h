#pragma once

#include "engine/scene/component.h"

namespace ProjectVQ {

/// A pit that swallows the enemies that walk into it. It hurts nobody itself: a hit box beside it does.
class BulletHole : public engine::Component {
private:
    void OnTriggerEnter(engine::Collider& other) override;
};

} // namespace ProjectVQ
