/*
 * Gathers a controller's states into layers and decides which clip plays for each motion. A
 * controller's own states become the first layer; one with a base keeps no layers and reads those
 * of the original. Lookups go just one base up, so Flatten has to run before anything reads layers
 * through an override of an override. Clips are replaced by name in m_overrides, and the states
 * themselves stay untouched and shared.
 */
#include "engine/animation/animator_controller.h"

namespace engine {
namespace {

/// The names that overrides can reach a clip by: its own, and its state's when it is the only one there.
std::vector<std::string> NamesOf(const Named<AnimatorState>& state, const AnimatorState::Motion& motion)
{
    // The motion must have a clip. Its own name comes first, so in ClipOf it wins over the state's
    // name.
    std::vector<std::string> names{motion.clip->Name()};
    if (state.value.motions.size() == 1) {
        names.push_back(state.name);
    }
    return names;
}

} // namespace

ENGINE_REGISTER(AnimatorController);

void AnimatorController::Describe(Type<AnimatorController>& type)
{
    type.Field("parameters", &AnimatorController::m_parameters);
    type.Field("states", &AnimatorController::m_states);
    type.Field("any", &AnimatorController::m_anyState);
    type.Field("fade", &AnimatorController::m_fade);
    type.Field("layers", &AnimatorController::m_layers);
    type.Field("base", &AnimatorController::m_base);
    type.Field("overrides", &AnimatorController::m_overrides);
}

void AnimatorController::OnLoaded()
{
    if (!m_base) {
        LinkLayers();
    } else if (!m_states.empty() || !m_anyState.empty() || !m_layers.empty() || !m_parameters.empty()) {
        throw Error("a controller with a `base` can only override clips; use `extends` to change states");
    }
    // Linking gives at least the "Base" layer, so a base without layers is not linked yet and is
    // itself waiting for this controller. Letting go of it keeps the two from holding each other
    // alive.
    if (m_base && m_base->Layers().empty()) {
        m_base.reset();
        throw Error("this controller and its `base` are built on each other");
    }
    Flatten();
    CheckOverrides();
}

std::shared_ptr<AnimatorController> AnimatorController::OfClip(std::shared_ptr<AnimationClip> clip)
{
    auto controller = std::make_shared<AnimatorController>();
    controller->m_states.push_back({"Default", {.motions = {{std::move(clip)}}}});
    // Nothing is loaded here, so the linking that OnLoaded would do is done by hand.
    controller->LinkLayers();
    return controller;
}

std::shared_ptr<AnimatorController> AnimatorController::Override(std::shared_ptr<AnimatorController> base,
                                                                 std::string name, std::shared_ptr<AnimationClip> clip)
{
    if (!base) {
        throw Error("there is no controller in which to override '{}'", name);
    }
    auto controller = std::make_shared<AnimatorController>();
    controller->m_base = std::move(base);
    // Entered before Flatten, which leaves existing names alone, so this clip wins over one the
    // base has for the name.
    controller->m_overrides.emplace(std::move(name), std::move(clip));
    controller->Flatten();
    return controller;
}

std::vector<AnimatorController::ClipOverride> AnimatorController::Overrides() const
{
    std::vector<ClipOverride> overrides;
    for (const auto& layer : Layers()) {
        for (const auto& state : layer.value.states) {
            for (const AnimatorState::Motion& motion : state.value.motions) {
                // A clip used by several states is listed once, with the replacement that holds at
                // its first use.
                const auto listed = [&motion](const ClipOverride& pair) { return pair.first == motion.clip; };
                if (!motion.clip || std::ranges::any_of(overrides, listed)) {
                    continue;
                }
                auto replacement = ClipOf(state, motion);
                overrides.emplace_back(motion.clip, replacement == motion.clip ? nullptr : std::move(replacement));
            }
        }
    }
    return overrides;
}

std::shared_ptr<AnimationClip> AnimatorController::ClipOf(const Named<AnimatorState>& state,
                                                          const AnimatorState::Motion& motion) const
{
    for (const std::string& name : NamesOf(state, motion)) {
        // An entry with a null clip is passed over. As it also keeps out the base's entry for that
        // name, it can bring the original clip back.
        if (const auto found = m_overrides.find(name); found != m_overrides.end() && found->second) {
            return found->second;
        }
    }
    return motion.clip;
}

void AnimatorController::LinkLayers()
{
    // Goes in front of the written layers and so has index 0. The states are moved out, so this
    // may run only once for a controller.
    m_layers.insert(m_layers.begin(), {"Base", {std::move(m_states), std::move(m_anyState), m_fade}});
    for (auto& [name, layer] : m_layers) {
        layer.Link(m_parameters);
    }
}

void AnimatorController::CheckOverrides() const
{
    // Gathers the names that ClipOf would try, so that a misspelt override fails on loading and is
    // not silently ignored.
    std::set<std::string> known;
    for (const auto& layer : Layers()) {
        for (const auto& state : layer.value.states) {
            for (const AnimatorState::Motion& motion : state.value.motions) {
                std::ranges::copy(NamesOf(state, motion), std::inserter(known, known.end()));
            }
        }
    }
    for (const auto& [name, clip] : m_overrides) {
        if (!known.contains(name)) {
            throw Error("there is no clip '{}' to override", name);
        }
    }
}

/// Takes over the base's overrides and its base, so that wrapping again and again builds no chain.
void AnimatorController::Flatten()
{
    if (!m_base) {
        return;
    }
    // Insert keeps what is there: own "Walk: A" with the base's "Walk: B, Run: C" gives "Walk: A,
    // Run: C".
    m_overrides.insert(m_base->m_overrides.begin(), m_base->m_overrides.end());
    if (m_base->m_base) {
        // The base has been flattened itself, so one step reaches the original. The pointer is
        // copied first, because the assignment may free the old base that holds it.
        m_base = std::shared_ptr(m_base->m_base);
    }
}

} // namespace engine
