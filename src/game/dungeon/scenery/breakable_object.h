#pragma once

#include "engine/scene/component.h"

namespace engine {
class Material;
class NavObstacle;
class Visual;
} // namespace engine

namespace ProjectVQ {

/// A pot or crate that the hero smashes by walking through it. Its pieces fly apart and fade, and after the tutorial it
/// spills a few pot rolls.
class BreakableObject : public engine::Component {
public:
    static void Describe(engine::Type<BreakableObject>& type);

    bool trigger = false; ///< It has broken.

private:
    void OnTriggerStay(engine::Collider& other) override;

    void Break();
    void ScatterFragments(const engine::Vec3& from);
    void FadeFragments() const;
    void SpillLoot() const;

    engine::Ref<engine::Node> Fragments; ///< The broken pieces' template.
    engine::Ref<engine::Node> parent;    ///< The whole prop.
    engine::Ref<engine::Visual> parentRenderer;
    engine::Ref<engine::NavObstacle> nmo;
    float Force = 0;  ///< Of the burst that throws the pieces.
    float Spread = 0; ///< Metres that the burst reaches from the hero.
    std::vector<std::shared_ptr<engine::Material>> fadeMaterials;
};

} // namespace ProjectVQ
