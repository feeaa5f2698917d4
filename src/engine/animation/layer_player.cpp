/*
 * Plays one layer of an animator: it keeps the current state and its time, raises events, runs
 * behaviours, takes transitions and samples the pose. Play only notes a request, which the next
 * Step enters; Rewind leaves the state at once and requests a fresh start. RefreshPose comes after
 * stepping and works only if something has marked the pose stale. Behaviours and events may rewind
 * the layer in the middle of a step, so m_current is checked again after such calls.
 */
#include "engine/animation/layer_player.h"

#include "engine/animation/animator.h"

namespace engine {
namespace {

/// A clip's weight falls in a straight line toward each of the others, and the steepest fall counts. Along one axis
/// that is a plain mix of the two neighbours.
float BlendWeight(const std::vector<AnimatorState::Motion>& motions, int index, const Vec2& point)
{
    const Vec2& own = motions[index].point;
    float weight = 1;
    for (const AnimatorState::Motion& other : motions) {
        // Skips the motion itself and others at the same point, where the division would be by 0.
        if (const Vec2 way = other.point - own; way != Vec2(0)) {
            // With motions at 0, 1 and 3 and the point at 0.25, the first gets 0.75 and the second
            // 0.25. The third falls to -0.375 toward the second and is raised to 0 below.
            weight = std::min(weight, 1 - glm::dot(point - own, way) / glm::dot(way, way));
        }
    }
    return std::max(weight, 0.0F);
}

void Raise(const ClipEvent& event, Node& model)
{
    Ref<Node> receiver = Rig::FindPart(model, event.part);
    while (receiver && !receiver->CallAction(event.action, event.argument)) {
        // Only an event without a part climbs through the parents; a named part gets a single try.
        receiver = event.part.empty() ? receiver->Parent() : Ref<Node>();
    }
    if (receiver.Id() == 0 && !event.optional) {
        throw Error("nothing at {} has the action '{}'", model.Path(), event.action);
    }
}

} // namespace

LayerPlayer::LayerPlayer(Animator& animator, AnimatorParameters& parameters,
                         std::shared_ptr<AnimatorController> controller, int index)
    : m_animator(animator),
      m_parameters(parameters),
      m_layer(controller->Layers()[index].value),
      m_index(index),
      m_weight(Clamp01(m_layer.weight))
{
    for (const auto& [name, definition] : m_layer.states) {
        LiveState& state = m_states.emplace_back();
        // Several animators may share the definition, so the layer holds behaviours of its own.
        Codec<decltype(state.behaviors)>::Copy(state.behaviors, definition.behaviors, {});
        for (std::size_t i = 0; i < definition.motions.size(); ++i) {
            // One motion has to weigh something even before the state is entered, or State() would
            // report a requested state with length 0.
            state.motions.push_back({.weight = i == 0 ? 1.0F : 0.0F});
        }
    }
    UseClipsOf(std::move(controller));
}

// The controller must have the same states as the one the layer was built for: m_layer and
// m_states stay and are matched by index.
void LayerPlayer::UseClipsOf(std::shared_ptr<AnimatorController> controller)
{
    m_controller = std::move(controller);
    for (std::size_t state = 0; state < m_states.size(); ++state) {
        const Named<AnimatorState>& definition = m_layer.states[state];
        for (std::size_t i = 0; i < definition.value.motions.size(); ++i) {
            Motion& motion = m_states[state].motions[i];
            motion.clip = m_controller->ClipOf(definition, definition.value.motions[i]);
            // Channels are listed by the old clip's tracks, so the next RefreshPose has to bind
            // the new clip.
            motion.channels.reset();
        }
    }
    m_poseStale = true;
}

bool LayerPlayer::Play(std::string_view name, std::optional<float> from)
{
    const int state = IndexOfName(m_layer.states, name);
    if (state < 0) {
        return false;
    }
    // A given time always restarts, even the current state. Without one, a pending request for the
    // same state keeps its time, and asking for the current state drops a pending request for
    // another: with Walk playing and Run requested, Play("Walk") stays in Walk.
    if (from) {
        m_requested = {state, std::max(*from, 0.0F)};
    } else if (!m_requested || m_requested->state != state) {
        m_requested = state == m_current ? std::nullopt : std::optional(Destination{state});
    }
    return true;
}

void LayerPlayer::Rewind()
{
    // Lets Enter notice a rewind that happened while it was running exit behaviours.
    ++m_rewinds;
    // Set before Exit, so that a Play from an exit behaviour replaces this request and is not
    // overwritten by it.
    m_requested = Destination{};
    m_fadeLeft = 0;
    Exit();
}

StateInfo LayerPlayer::State() const
{
    if (m_requested) {
        return InfoOf(m_requested->state, m_requested->time);
    }
    return m_current == kNoState ? StateInfo{.layer = m_index} : InfoOf(m_current, m_time);
}

void LayerPlayer::SetWeight(float weight)
{
    m_weight = Clamp01(weight);
    m_poseStale = true;
}

StateInfo LayerPlayer::InfoOf(int state, double time) const
{
    const std::vector<Motion>& motions = m_states[state].motions;
    // A state without motions counts as one second long, so its time still runs and Advance does
    // not divide by 0. Otherwise clips of 1 s and 2 s at weights 0.25 and 0.75 make 1.75 s.
    float length = motions.empty() ? 1 : 0;
    for (const Motion& motion : motions) {
        length += motion.clip->Length() * motion.weight;
    }
    const auto& [name, definition] = m_layer.states[state];
    return {name, definition.nameHash, static_cast<float>(time), length, m_index};
}

float LayerPlayer::Speed() const
{
    float speed = Definition().speed.factor;
    for (const ParameterLink& link : Definition().speed.parameters) {
        speed *= Parameter(link);
    }
    // A time that became infinite or NaN would never recover, so such a speed stops the state, as
    // a negative one does.
    return std::isfinite(speed) ? std::max(speed, 0.0F) : 0;
}

Vec2 LayerPlayer::BlendTarget() const
{
    Vec2 point(0);
    // There may be at most two parameters, one for each axis; an axis without one stays 0.
    for (int axis = 0; const ParameterLink& link : Definition().blend.parameters) {
        point[axis++] = std::isfinite(Parameter(link)) ? Parameter(link) : 0;
    }
    return point;
}

void LayerPlayer::MoveBlend(const Vec2& point)
{
    m_blendPoint = point;
    m_poseStale = true;
    std::vector<Motion>& motions = m_states[m_current].motions;
    float total = 0;
    for (int i = 0; i < Count(motions); ++i) {
        total += motions[i].weight = BlendWeight(Definition().motions, i, point);
    }
    for (Motion& motion : motions) {
        // Makes the weights add up to 1: in the middle of four corners of a square each has 0.5,
        // and so ends at 0.25. The motion nearest to a finite point has at least 0.5, so the total
        // is not 0.
        motion.weight /= total;
    }
}

Vec3 LayerPlayer::Step(float seconds)
{
    if (m_requested) {
        // The request is cleared before entering, so one that a behaviour makes meanwhile survives
        // until the next step.
        Enter(*std::exchange(m_requested, std::nullopt));
    }
    if (m_current == kNoState) {
        return {};
    }
    const double before = m_time;
    const Vec3 rootMotion = Advance(seconds);
    RaiseEvents(before);
    UpdateBehaviors();
    // A request from an event or behaviour goes before transitions and leaves their triggers set.
    // A rewind also leaves a request, so below this point there is a current state.
    if (m_requested) {
        return rootMotion;
    }
    auto destination = Definition().interruptible ? TakeTransition(m_layer.anyState, true) : std::nullopt;
    destination = destination ? destination : TakeTransition(Definition().transitions, false);
    if (destination) {
        Enter(*destination);
    }
    return rootMotion;
}

void LayerPlayer::Enter(const Destination& destination)
{
    const bool wasPlaying = m_current != kNoState;
    const int rewinds = m_rewinds;
    Exit();
    // An exit behaviour has rewound the layer. Its request is already waiting, so this destination
    // is dropped.
    if (m_rewinds != rewinds) {
        return;
    }
    m_current = destination.state;
    m_time = destination.time;
    // The transition's fade comes first, then the state's, then the layer's. With nothing playing
    // before, there is nothing to fade from.
    m_fadeLeft = m_fadeLength = wasPlaying ? destination.fade.value_or(Definition().fade.value_or(m_layer.fade)) : 0;
    if (IsFading()) {
        // Freezes the pose as last refreshed. If that was itself in a fade, the new fade starts
        // from the mixture and does not jump.
        m_fadingPose = m_pose;
    }
    MoveBlend(BlendTarget());

    const StateInfo info = InfoOf(m_current, m_time);
    for (const auto& behavior : m_states[m_current].behaviors) {
        if (m_current != kNoState) {
            // Counted before the call, so a behaviour that rewinds the layer from its entry still
            // gets its exit. Those after it are then skipped and get neither.
            ++m_enteredBehaviors;
            Contain("A state's entry", [&] { behavior->OnStateEnter(m_animator, info); });
        }
    }
}

void LayerPlayer::Exit()
{
    // State and count are cleared before the calls, so a rewind from within an exit finds nothing
    // left and tells nobody twice.
    const int state = std::exchange(m_current, kNoState);
    const int entered = std::exchange(m_enteredBehaviors, 0);
    for (int i = 0; i < entered; ++i) {
        Contain("A state's exit",
                [&] { m_states[state].behaviors[i]->OnStateExit(m_animator, InfoOf(state, m_time)); });
    }
}

Vec3 LayerPlayer::Advance(float seconds)
{
    // Parameters jump, so a blend follows them at about the pace of the layer's cross-fades.
    if (const Vec2 target = BlendTarget(); target != m_blendPoint) {
        // With a fade of 0.2 s, a step of 0.02 s covers 0.2 of the remaining gap, and one of 0.1 s
        // arrives. This also keeps a fade of 0 out of the division, and the distance test ends an
        // approach that would otherwise go on and on.
        const bool arrives = 2 * seconds >= m_layer.fade || glm::distance(target, m_blendPoint) < 0.01F;
        MoveBlend(arrives ? target : glm::mix(m_blendPoint, target, 2 * seconds / m_layer.fade));
    }
    // Asked before the fade shrinks, so the step that ends it still brings a refresh without the
    // old pose.
    m_poseStale |= IsFading();
    m_fadeLeft -= std::min(seconds, m_fadeLeft);

    const double before = m_time;
    // Time counts in clip lengths: 0.1 s at speed 2 in a state of 4 s adds 0.05. All motions of a
    // blend share it, so their strides stay together.
    m_time += seconds * Speed() / InfoOf(m_current, m_time).length;
    Vec3 rootMotion;
    for (const Motion& motion : m_states[m_current].motions) {
        // A clip that holds at its end wraps 1.2 and 1.3 both to 1, so it costs no new pose.
        if (motion.weight > 0 && motion.clip->Wrap(before) != motion.clip->Wrap(m_time)) {
            m_poseStale = true;
        }
        if (motion.weight > 0 && m_animator.AppliesRootMotion()) {
            rootMotion += (motion.clip->RootOffset(m_time) - motion.clip->RootOffset(before)) * motion.weight;
        }
    }
    return rootMotion;
}

/// In a blend only the strongest clip is heard, or every step would sound twice.
void LayerPlayer::RaiseEvents(double from)
{
    const std::vector<Motion>& motions = m_states[m_current].motions;
    const auto strongest = std::ranges::max_element(motions, {}, &Motion::weight);
    if (m_weight == 0 || strongest == motions.end() || strongest->clip->Events().empty()) {
        return;
    }
    // Held here because an event may swap the controller's clips while this loop still walks the
    // events.
    const std::shared_ptr<AnimationClip> clip = strongest->clip;
    for (const ClipEvent& event : clip->Events()) {
        if (m_current != kNoState && clip->Meets(event, from, m_time)) {
            Contain("A clip's event", [&] { Raise(event, m_animator.GetNode()); });
        }
    }
}

void LayerPlayer::UpdateBehaviors()
{
    // The count is read on each pass: a rewind from an update sets it to 0 and ends the loop.
    for (int i = 0; i < m_enteredBehaviors; ++i) {
        Contain("A state's update",
                [&] { m_states[m_current].behaviors[i]->OnStateUpdate(m_animator, InfoOf(m_current, m_time)); });
    }
}

std::optional<LayerPlayer::Destination> LayerPlayer::TakeTransition(const StateTransitions& transitions,
                                                                    bool fromAnyState)
{
    const auto valueOf = [this](const Predicate::Term& term) { return m_parameters[term.slot].value.value; };
    const auto isTrigger = [this](const Predicate::Term& term) { return m_parameters[term.slot].value.isTrigger; };
    // The first transition that holds wins, so their order is their priority. Its `after` is
    // compared with the unwrapped time: 1.5 is midway through the second loop.
    for (const auto& [name, transition] : transitions) {
        const Predicate::Clause* clause =
            m_time >= transition.after.value_or(0) ? transition.when.FindHolding(valueOf) : nullptr;
        // A lasting condition would restart its own state in every frame.
        if (!clause || (fromAnyState && transition.target == m_current && std::ranges::none_of(*clause, isTrigger))) {
            continue;
        }
        // Uses up just the triggers of the clause that held. The parameters are shared, so layers
        // stepped later in the frame no longer see them set.
        for (const Predicate::Term& term : *clause) {
            if (isTrigger(term)) {
                m_parameters[term.slot].value.value = 0;
            }
        }
        return Destination{transition.target, 0, transition.fade};
    }
    return std::nullopt;
}

bool LayerPlayer::RefreshPose(Rig& rig)
{
    if (m_current == kNoState || !std::exchange(m_poseStale, false)) {
        return false;
    }
    std::vector<Motion>& motions = m_states[m_current].motions;
    for (Motion& motion : motions) {
        // Every motion is bound before the count of channels is taken below, as binding may add
        // some.
        if (!motion.channels) {
            motion.channels = Bind(*motion.clip, rig);
        }
    }
    m_pose.Reset(rig.ChannelCount());
    for (const Motion& motion : motions) {
        const float time = motion.clip->Wrap(m_time);
        for (std::size_t i = 0; motion.weight > 0 && i < motion.channels->size(); ++i) {
            const ClipTrack& track = motion.clip->Tracks()[i];
            if (const int channel = (*motion.channels)[i]; channel != Rig::kNoChannel) {
                m_pose.Add(channel, {track.Sample(time), 1, track.kind == TrackKind::Rotation}, motion.weight);
            }
        }
    }
    if (IsFading()) {
        // The old pose's share falls to 0 in a straight line: with 0.05 s left of 0.2 s it is a
        // quarter.
        m_pose.Mix(m_fadingPose, m_fadeLeft / m_fadeLength);
    }
    return true;
}

std::vector<int> LayerPlayer::Bind(const AnimationClip& clip, Rig& rig) const
{
    Node& model = m_animator.GetNode();
    const auto isMaskedIn = [&](const Node& part) {
        return m_layer.mask.empty() || std::ranges::any_of(m_layer.mask, [&](const std::string& name) {
                   const Ref<Node> top = Rig::FindPart(model, name);
                   return top && part.IsInside(*top);
               });
    };
    std::vector<int> channels;
    for (const ClipTrack& track : clip.Tracks()) {
        const Ref<Node> part = Rig::FindPart(model, track.part);
        // A part that is missing or masked out still gets an entry, because RefreshPose matches
        // channels to tracks by index.
        channels.push_back(part && isMaskedIn(*part) ? rig.ChannelFor(*part, track) : Rig::kNoChannel);
    }
    return channels;
}

} // namespace engine
