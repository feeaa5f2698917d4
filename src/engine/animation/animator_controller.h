#pragma once

#include "engine/animation/state_graph.h"

namespace engine {

/// What an animator runs: parameters and layered state machines. An override controller has only a `base`, which may
/// be an override itself, and the clips that replace some of the base's.
class AnimatorController final : public Asset {
public:
    /// A clip of the states and what replaces it, or null where nothing does.
    using ClipOverride = std::pair<std::shared_ptr<AnimationClip>, std::shared_ptr<AnimationClip>>;

    static void Describe(Type<AnimatorController>& type);
    void OnLoaded() override;

    /// One state, "Default", that plays the clip.
    static std::shared_ptr<AnimatorController> OfClip(std::shared_ptr<AnimationClip> clip);

    /// `base` with `clip` in place of the original of that name, whatever replaced it before. An unknown name changes
    /// nothing.
    static std::shared_ptr<AnimatorController> Override(std::shared_ptr<AnimatorController> base, std::string name,
                                                        std::shared_ptr<AnimationClip> clip);

    const AnimatorParameters& Parameters() const { return Original().m_parameters; }
    /// The first is "Base".
    const std::vector<Named<AnimatorLayer>>& Layers() const { return Original().m_layers; }
    bool SharesStatesWith(const AnimatorController& other) const { return &Original() == &other.Original(); }

    /// Every clip of the states once, in the order of layers and states.
    std::vector<ClipOverride> Overrides() const;

    /// The clip that plays for one of a state's motions, overrides applied.
    std::shared_ptr<AnimationClip> ClipOf(const Named<AnimatorState>& state, const AnimatorState::Motion& motion) const;

private:
    const AnimatorController& Original() const { return m_base ? *m_base : *this; }
    void LinkLayers();
    void CheckOverrides() const;
    void Flatten();

    AnimatorParameters m_parameters;
    std::vector<Named<AnimatorState>> m_states;
    StateTransitions m_anyState;
    float m_fade = 0;
    std::vector<Named<AnimatorLayer>> m_layers;

    std::shared_ptr<AnimatorController> m_base;
    std::map<std::string, std::shared_ptr<AnimationClip>, std::less<>> m_overrides;
};

} // namespace engine
