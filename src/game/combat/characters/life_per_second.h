#pragma once

#include "engine/scene/component.h"

namespace ProjectVQ {

class Character;

/// Heals the fighter on its node by its life regeneration, every three seconds.
class LifePerSecond : public engine::Component {
public:
    void HealPerSecond();

private:
    void OnWake() override;
    void OnStart() override;

    engine::Ref<Character> character;
};

} // namespace ProjectVQ
