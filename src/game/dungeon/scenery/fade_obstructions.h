#pragma once

#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {
class Material;
class Visual;
} // namespace engine

namespace ProjectVQ {

/// Something that can turn see-through and back.
class IFadeable {
public:
    virtual void Fade() = 0;
    virtual void Show() = 0;

protected:
    ~IFadeable() = default;
};

/// Something that reacts while it stands between the camera and the hero.
class CameraInteractable : public engine::Component {
public:
    virtual void OnInteractBegin() = 0;
    virtual void OnInteractEnd() = 0;

    bool isInteracting = false;
};

/// A wall or pillar that fades while it hides the hero.
class Obstruction : public CameraInteractable, public IFadeable {
public:
    static void Describe(engine::Type<Obstruction>& type);

    void OnInteractBegin() override;
    void OnInteractEnd() override;
    void Fade() override;
    void Show() override;

    bool isFade = false;

private:
    void OnStart() override;
    void FadeTo(float alpha);

    std::vector<engine::Ref<engine::Visual>> renderers;
    float fadeTime = 0.2F; ///< Seconds.
    float opacity = 0.5F;  ///< While faded.
    std::vector<std::shared_ptr<engine::Material>> fadeMaterials;
};

/// On the camera: fades whatever stands between it and its target.
class FadeObstructions : public engine::Component {
public:
    /// Where the target was on the screen at the last sweep that met something.
    static inline engine::Vec3 TargetScreenPoint{};

    static void Describe(engine::Type<FadeObstructions>& type);

    std::vector<engine::Ref<engine::Node>> Obstructions;

private:
    void OnUpdate() override;
    void OnDisable() override { Obstructions.clear(); }

    void Sweep();

    engine::Ref<engine::Node> target; ///< None: the hero.
    engine::LayerMask targetAndObstructionsLayers = engine::LayerMask::All();
    float sphereCastRadius = 2; ///< Metres.
    float distance = 1;         ///< Metres that the target moves between sweeps.
    engine::Vec3 lastPoint{1000, 1000, 1000};
};

} // namespace ProjectVQ
