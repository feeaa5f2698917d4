#pragma once

#include "game/core/framework/scene_roots.h"

namespace engine {
class Animator;
class ParticleSystem;
} // namespace engine

/// A chest's model and its effects.
class ChestView : public engine::Component {
public:
    static void Describe(engine::Type<ChestView>& type);

    engine::Ref<engine::Node> chest;
    engine::Ref<engine::ParticleSystem> appearPFX;
    engine::Ref<engine::ParticleSystem> openPFX;
    engine::Ref<engine::ParticleSystem> openingPFX; ///< While it unlocks.
    engine::Ref<engine::ParticleSystem> glowFX;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::ParticleSystem> epicChargeFX;
};

/// The base of every chest that is opened through a button on the screen.
class ChestController : public Pellorin::GameCore::Ingame::SceneInitialableObject {
public:
    static void Describe(engine::Type<ChestController>& type);

    void Initial() override {}
    virtual void ButtonPress() {}

    engine::Ref<ChestView> chestContainer;

protected:
    static constexpr std::string_view anim_Open = "Open";

    engine::Ref<engine::Node> openButton; ///< The button's template.
    engine::Vec3 buttonAdjust{};          ///< Metres from the chest to its button.
    engine::Ref<engine::Node> m_cloneButton;
    bool setUpDone = false;
};
