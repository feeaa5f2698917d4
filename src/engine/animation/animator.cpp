/*
 * Steps the layers of a controller and lays their poses over each other on the rig. Prepare builds
 * the layers and parameters on first use, so the calls that need them go through it first. The
 * layers work on the animator's own parameter list, where a value set here is seen by their next
 * step. Layers call out to behaviours and clip events that may come back into the animator, so
 * loops around such calls hold copies or read the list anew.
 */
#include "engine/animation/animator.h"

#include "engine/animation/layer_player.h"
#include "engine/base/log.h"
#include "engine/base/slot.h"
#include "engine/scene/roster.h"

namespace engine {
namespace {

Slot<Roster<Animator, Phase::Animation>> animators;

} // namespace

ENGINE_REGISTER(Animator);

void Animator::Describe(Type<Animator>& type)
{
    type.MainField("controller", &Animator::m_controller);
    type.Field("clip", &Animator::m_clip);
    type.Field("parameters", &Animator::m_parameters);
    type.Field("time", &Animator::m_timeMode);
    type.Field("applyRootMotion", &Animator::m_applyRootMotion);
    // Not for content: it lets a copy made in mid-movement know its rest pose.
    type.Field("rig", &Animator::m_rig);
    type.Action("Play", static_cast<void (Animator::*)(std::string_view)>(&Animator::Play));
    type.Action("Replay", &Animator::Replay);
    type.Action("SetTrigger", &Animator::SetTrigger);
    type.Action("ResetTrigger", &Animator::ResetTrigger);
}

void Animator::OnLoaded()
{
    if (m_clip && m_controller) {
        throw Error("an Animator has either `clip` or `controller`");
    }
    if (m_clip) {
        // From here on a lone clip is a controller like any other, and m_clip is left empty.
        m_controller = AnimatorController::OfClip(std::move(m_clip));
    }
    for (const auto& parameter : m_parameters) {
        if (!m_controller || IndexOfName(m_controller->Parameters(), parameter.name) < 0) {
            throw Error("the controller has no parameter '{}'", parameter.name);
        }
    }
}

void Animator::SetParameter(std::string_view name, double value)
{
    // The controller's parameters enter the list only here. Without this, a value set before the
    // first step could find no such name and be lost.
    Prepare();
    if (const int index = IndexOfName(m_parameters, name); index >= 0) {
        m_parameters[index].value.value = value;
    }
}

double Animator::GetParameter(std::string_view name)
{
    Prepare();
    const int index = IndexOfName(m_parameters, name);
    return index < 0 ? 0 : m_parameters[index].value.value;
}

void Animator::Play(std::string_view state, int layer, std::optional<float> from)
{
    Prepare();
    // A layer only notes the request, so no behaviour runs inside this loop. A layer number out of
    // range matches nothing and ends in the warning.
    for (int index = 0; index < Count(m_layers); ++index) {
        if ((layer == kAnyLayer || layer == index) && m_layers[index]->Play(state, from)) {
            return;
        }
    }
    Log::Warning("The animator of {} has no state '{}'", GetNode().Path(), state);
}

void Animator::Replay()
{
    if (m_controller) {
        // The explicit time 0 makes a state that is already playing start over; without it the
        // state would just play on.
        Play(m_controller->Layers().front().value.states.front().name, 0, 0);
    }
}

StateInfo Animator::State(int layer)
{
    const LayerPlayer* player = FindLayer(layer);
    return player ? player->State() : StateInfo{.layer = layer};
}

bool Animator::IsInTransition(int layer)
{
    const LayerPlayer* player = FindLayer(layer);
    return player && player->IsFading();
}

int Animator::LayerCount() const
{
    // Counts the controller's layers, not the players, because Prepare asks while there are no
    // players yet.
    return m_controller ? Count(m_controller->Layers()) : 0;
}

int Animator::LayerIndex(std::string_view name) const
{
    return m_controller ? IndexOfName(m_controller->Layers(), name) : -1;
}

float Animator::LayerWeight(int layer)
{
    const LayerPlayer* player = FindLayer(layer);
    return player ? player->Weight() : 0;
}

void Animator::SetLayerWeight(int layer, float weight)
{
    if (LayerPlayer* player = FindLayer(layer)) {
        player->SetWeight(weight);
    }
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller)
{
    // Has to be known before the move below replaces the controller it compares with.
    const bool sameStates = controller && m_controller && controller->SharesStatesWith(*m_controller);
    m_controller = std::move(controller);
    if (sameStates) {
        for (const auto& layer : m_layers) {
            layer->UseClipsOf(m_controller);
        }
        return;
    }
    // The list is emptied first, because Rewind runs exit behaviours. If one of them calls back
    // here, Prepare already builds players for the new controller.
    for (const auto& layer : std::exchange(m_layers, {})) {
        layer->Rewind();
    }
}

void Animator::Step()
{
    Prepare();
    // The size is read on each pass, since a step can empty or refill the list.
    for (std::size_t index = 0; index < m_layers.size(); ++index) {
        // What the layer calls may swap the controller, or hide or destroy the node.
        const std::shared_ptr<LayerPlayer> layer = m_layers[index];
        const Vec3 rootMotion = layer->Step(DeltaOf(m_timeMode));
        if (!IsActiveAndEnabled()) {
            return;
        }
        if (index == 0 && rootMotion != Vec3(0)) {
            Node& node = GetNode();
            // The motion is in the model's own space: (0, 0, 1) at scale 2 and a quarter turn
            // about y moves the node 2 along x.
            node.SetLocalPosition(node.LocalPosition() + node.LocalRotation() * (node.LocalScale() * rootMotion));
        }
    }
    ShowPose();
}

void Animator::OnEnable()
{
    animators->Join(*this);
}

void Animator::OnDisable()
{
    // If the node is still active, only the component was switched off, and the layers keep their
    // place. At the end of the node or the game, no exit behaviours are run.
    if (GetNode().IsActive() || IsDoomed() || Runtime::Current().IsEnding()) {
        return;
    }
    // Works on a copy, since an exit behaviour may swap the controller and so change m_layers.
    for (const auto& layer : std::vector(m_layers)) {
        layer->Rewind();
    }
}

void Animator::Prepare()
{
    if (!m_controller || !m_layers.empty()) {
        return;
    }
    // Layers find parameters by position, so the controller's come first. Others stay, for a swap back.
    AnimatorParameters parameters = m_controller->Parameters();
    for (const auto& kept : m_parameters) {
        // Only the value is carried over; the rest of the definition is the controller's. With
        // "speed, jump" in the controller and "jump = 1, old = 3" here, the list becomes speed
        // with its default, jump = 1, old = 3.
        if (const int index = IndexOfName(parameters, kept.name); index >= 0) {
            parameters[index].value.value = kept.value.value;
        } else {
            parameters.push_back(kept);
        }
    }
    m_parameters = std::move(parameters);
    for (int index = 0; index < LayerCount(); ++index) {
        m_layers.push_back(std::make_shared<LayerPlayer>(*this, m_parameters, m_controller, index));
    }
}

LayerPlayer* Animator::FindLayer(int layer)
{
    Prepare();
    return layer >= 0 && layer < Count(m_layers) ? m_layers[layer].get() : nullptr;
}

void Animator::ShowPose()
{
    bool moved = false;
    for (const auto& layer : m_layers) {
        // Not a short-circuiting "or": each layer has to refresh, even when an earlier one has
        // already moved.
        moved |= layer->RefreshPose(m_rig);
    }
    if (!moved) {
        return;
    }
    // One changed layer means a rebuild from all of them, in order, so that later layers cover
    // earlier ones. The count is taken after the refresh, which may bind new channels.
    m_pose.Reset(m_rig.ChannelCount());
    for (const auto& layer : m_layers) {
        m_pose.Cover(layer->GetPose(), layer->Weight());
    }
    m_rig.Apply(m_pose);
}

} // namespace engine
