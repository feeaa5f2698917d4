#pragma once

#include "engine/scene/component.h"

namespace ProjectVQ {
class Character;
}

/// A well that drags the enemies inside it toward its centre, as hard as the hero's "GravityPullAmount" says. They
/// walk again once they are out, or once it is gone.
class GravityPull : public engine::Component {
private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override { ReleaseAll(); }
    void OnDestroy() override { ReleaseAll(); }

    /// Empty for a body that is no enemy that can be moved.
    static engine::Ref<ProjectVQ::Character> PulledBy(const engine::Collider& body);
    static void Release(ProjectVQ::Character& enemy);
    void ReleaseAll();

    std::vector<engine::Ref<ProjectVQ::Character>> m_held;
};
