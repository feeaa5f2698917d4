#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/animation/rig.h"
#include "engine/scene/component.h"

namespace engine {

class LayerPlayer;

/// Moves the parts below its node by a controller's state machines. Disabled, it stands still; hidden and shown again,
/// it starts over with its parameters kept. Unknown parameters and layers are harmless.
class Animator final : public Component {
public:
    /// The first layer that has the state.
    static constexpr int kAnyLayer = -1;

    static void Describe(Type<Animator>& type);
    void OnLoaded() override;

    void SetFloat(std::string_view name, float value) { SetParameter(name, value); }
    void SetInt(std::string_view name, int value) { SetParameter(name, value); }
    void SetBool(std::string_view name, bool value) { SetParameter(name, value ? 1 : 0); }
    /// It stays set until a transition uses it or it is reset.
    void SetTrigger(std::string_view name) { SetParameter(name, 1); }
    void ResetTrigger(std::string_view name) { SetParameter(name, 0); }
    void SetParameter(std::string_view name, double value);

    float GetFloat(std::string_view name) { return static_cast<float>(GetParameter(name)); }
    int GetInt(std::string_view name) { return Truncate(GetParameter(name)); }
    bool GetBool(std::string_view name) { return GetParameter(name) != 0; }
    double GetParameter(std::string_view name);

    /// Goes to a state; without `from`, a normalised time, the current state plays on. Queries answer the new state at
    /// once, and behaviours hear of it in the animation phase. An unknown state is only warned of.
    void Play(std::string_view state) { Play(state, kAnyLayer); }
    void Play(std::string_view state, int layer, std::optional<float> from = {});
    /// Plays the first state from its start.
    void Replay();

    /// During a cross-fade, the state that is being faded to.
    StateInfo State(int layer = 0);
    bool IsInState(std::string_view name, int layer = 0) { return State(layer).name == name; }
    bool IsInTransition(int layer = 0);

    int LayerCount() const;
    /// -1 when there is none.
    int LayerIndex(std::string_view name) const;
    float LayerWeight(int layer);
    void SetLayerWeight(int layer, float weight);

    const std::shared_ptr<AnimatorController>& Controller() const { return m_controller; }
    /// Parameters keep their values. Between overrides of one controller, so do states, behaviours and layer weights.
    void SetController(std::shared_ptr<AnimatorController> controller);

    /// Whether the first layer's clips move the node itself by their `rootMotion`.
    bool AppliesRootMotion() const { return m_applyRootMotion; }
    void SetApplyRootMotion(bool apply) { m_applyRootMotion = apply; }

    /// For the animation phase.
    void Step();

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Brings parameters and layers in line with the controller, on first use.
    void Prepare();
    LayerPlayer* FindLayer(int layer);
    void ShowPose();

    std::shared_ptr<AnimatorController> m_controller;
    std::shared_ptr<AnimationClip> m_clip; ///< In place of a controller.
    AnimatorParameters m_parameters;
    TimeMode m_timeMode = TimeMode::Game;
    bool m_applyRootMotion = false;
    Rig m_rig;

    std::vector<std::shared_ptr<LayerPlayer>> m_layers;
    Pose m_pose;
};

} // namespace engine
