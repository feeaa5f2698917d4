// The state behaviours that move or turn a fighter. Only content names them; see docs/enemies.md.

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/physics.h"
#include "engine/tween/tween.h"
#include "game/combat/ai/ai_variable_bool.h"
#include "game/combat/characters/character.h"
#include "game/combat/characters/character_ultility.h"
#include "game/combat/effects/nt_event_base.h"

using namespace engine;
using ProjectVQ::Character;
using ProjectVQ::NormalizeEvent::NTEventBase;
using ProjectVQ::NormalizeEvent::NTEventTimeRange;

namespace {

// The lower number goes first: an agent at 0 is given way to by those at the normal 50.
constexpr int kYieldsToNobody = 0;
constexpr int kNormalPriority = 50;

/// A behaviour of the character on or above the animator.
template <class Base>
class OfCharacter : public Base {
public:
    // Finds the character on the first entry and keeps it for later visits. This happens before
    // the base class handles the entry, so that an Act fired from there already has its character.
    // A subclass that overrides this must call it before it uses Agent() or character.
    void OnStateEnter(Animator& animator, const StateInfo& state) override
    {
        if (!character) {
            character = animator.GetNode().FindInParents<Character>();
        }
        Base::OnStateEnter(animator, state);
    }

protected:
    // Usable only after the first OnStateEnter, and only for a character that has an agent.
    NavAgent& Agent() const { return *character->agent; }

    Ref<Character> character;
};

} // namespace

namespace ProjectVQ::NormalizeEvent {

/// Rushes ahead or at the target, without turning and without giving way.
class NTEventDash final : public OfCharacter<NTEventBase> {
public:
    enum class DashType { dashForward, dashToTarget };

    static void Describe(Type<NTEventDash>& type)
    {
        type.Extends<NTEventBase>();
        type.Field("dashType", &NTEventDash::dashType);
        type.Field("dashSpeed", &NTEventDash::dashSpeed);
        type.Field("dashDistance", &NTEventDash::dashDistance);
    }

    // Readies the agent for the whole state, not just for the rush: the priority and the turning
    // change on entry, while the movement waits for Act.
    void OnStateEnter(Animator& animator, const StateInfo& state) override
    {
        OfCharacter::OnStateEnter(animator, state);
        Agent().SetAvoidancePriority(kYieldsToNobody);
        // Read before it is set to zero, so that OnStateExit can give back the character's own
        // turning speed.
        tempAngularSpeed = Agent().AngularSpeed();
        Agent().SetAngularSpeed(0);
    }

    // Undoes what OnStateEnter and Act changed in the flag, the priority and the turning. It does
    // not depend on Act having run, so a state that is cut short before its moment is put right as
    // well.
    void OnStateExit(Animator& animator, const StateInfo& state) override
    {
        NTEventBase::OnStateExit(animator, state);
        character->characterBool->isDashing = false;
        Agent().SetAvoidancePriority(kNormalPriority);
        Agent().SetAngularSpeed(tempAngularSpeed);
        // Drops the rest of the path, or a dash cut short would carry on into the next state.
        Agent().Stop();
    }

private:
    static constexpr float kGapToTarget = 1.5F;
    static constexpr float kGapToWall = 0.05F;

    // A dash to the target without a target still raises isDashing but gives the agent no new
    // destination.
    void Act(Animator& /*animator*/) override
    {
        character->characterBool->isDashing = true;
        if (dashType == DashType::dashForward) {
            DashTo(PointAhead());
        } else if (character->target) {
            // The goal lies on the line from the target back to the character. With the target at
            // 10 and the character at 0 on one axis, it is 8.5. A character already closer than
            // the gap, say at 9.5, gets the same 8.5 and so backs off.
            const Vec3 target = character->target->Position();
            DashTo(target + Normalized(character->Position() - target) * kGapToTarget);
        }
    }

    void DashTo(const Vec3& point) const
    {
        Agent().SetSpeed(dashSpeed);
        Agent().SetDestination(point);
    }

    // Finds the end of a forward dash by sweeping the body's capsule along the facing. Only the
    // World layer counts, so other characters do not shorten the dash.
    Vec3 PointAhead() const
    {
        const Vec3 position = character->Position();
        const Vec3 facing = character->GetNode().Forward();
        const float radius = character->bodyCollider->Radius();
        // Lifted clear of the ground, or the next floor tile would count as a wall.
        const Vec3 foot = position + kUp * (radius + kGapToWall);
        // The lower end is the centre of a sphere: for a radius of 0.4 it sits at 0.45, which
        // leaves 0.05 m between capsule and ground.
        const auto wall =
            Physics::CapsuleCast(foot, position + kUp, radius, facing, dashDistance, LayerMask::Named({"World"}));
        // A wall met after 3 m gives a dash of 2.95 m. One met after 0.02 m gives 0, since the
        // clamp keeps the point from falling behind the character.
        return position + facing * (wall ? std::max(wall->distance - kGapToWall, 0.0F) : dashDistance);
    }

    DashType dashType = DashType::dashForward;
    float dashSpeed = 0;    ///< Metres a second.
    float dashDistance = 0; ///< Metres, of a dash forward.
    float tempAngularSpeed = 0;
};

ENGINE_REGISTER(NTEventDash);

} // namespace ProjectVQ::NormalizeEvent

/// Darts to a random point around the target.
class NTEvent_DanceAroundPlayer final : public OfCharacter<NTEventBase> {
public:
    static void Describe(Type<NTEvent_DanceAroundPlayer>& type)
    {
        type.Extends<NTEventBase>();
        type.Field("moveSpeed", &NTEvent_DanceAroundPlayer::moveSpeed);
        type.Field("minRadius", &NTEvent_DanceAroundPlayer::minRadius);
        type.Field("maxRadius", &NTEvent_DanceAroundPlayer::maxRadius);
    }

    // Movement left over from the previous state is stopped, so the character stands still until
    // Act sends it off.
    void OnStateEnter(Animator& animator, const StateInfo& state) override
    {
        OfCharacter::OnStateEnter(animator, state);
        Agent().Stop();
    }

    void OnStateExit(Animator& animator, const StateInfo& state) override
    {
        NTEventBase::OnStateExit(animator, state);
        Agent().SetAvoidancePriority(kNormalPriority);
    }

private:
    // Without a target the character stays where OnStateEnter stopped it and keeps its priority.
    void Act(Animator& /*animator*/) override
    {
        if (!character->target) {
            return;
        }
        Agent().SetAvoidancePriority(kYieldsToNobody);
        Agent().SetDestination(
            ProjectVQ::CharacterUltility::RandomPointInRing(character->target->Position(), minRadius, maxRadius));
        Agent().SetSpeed(moveSpeed);
    }

    float moveSpeed = 0; ///< Metres a second.
    // Metres from the target, like maxRadius; together they bound the ring that the point is drawn
    // from.
    float minRadius = 0;
    float maxRadius = 3;
};

/// Lifts the model and lets it down again.
class NTEvent_Jump final : public NTEventBase {
public:
    static void Describe(Type<NTEvent_Jump>& type)
    {
        type.Extends<NTEventBase>();
        type.Field("highestJumpPoint", &NTEvent_Jump::highestJumpPoint);
        type.Field("jumpSpeed", &NTEvent_Jump::jumpSpeed);
        type.Field("easeType", &NTEvent_Jump::easeType);
    }

private:
    // Moves only the animator's node, in its parent's space. The second tween is chained to the
    // first and ends at local zero, so the model has to rest at its parent's origin. With a
    // jumpSpeed of 0.4 the whole jump takes 0.8 s.
    void Act(Animator& animator) override
    {
        Node& model = animator.GetNode();
        Tween::MoveLocal(model, kUp * highestJumpPoint, jumpSpeed)
            .Eased(easeType)
            .Then(Tween::MoveLocal(model, Vec3(0), jumpSpeed).Eased(easeType));
    }

    float highestJumpPoint = 0; ///< Metres.
    float jumpSpeed = 0;        ///< Seconds, each way.
    Ease easeType = Tween::kDefaultEase;
};

/// Turns toward the target from the start time on, and faces it squarely when the state is left.
class NTEvent_RotateToTarget final : public OfCharacter<NTEventTimeRange> {
public:
    static void Describe(Type<NTEvent_RotateToTarget>& type)
    {
        type.Extends<NTEventTimeRange>();
        type.Field("rotSpeed", &NTEvent_RotateToTarget::rotSpeed);
        type.Field("actionCharacter", &NTEvent_RotateToTarget::actionCharacter);
    }

    // Takes the place of the base update and looks at the start time alone, so the turning goes on
    // until the state is left. A frozen character does not turn here.
    void OnStateUpdate(Animator& /*animator*/, const StateInfo& state) override
    {
        if (state.normalizedTime >= normalizedStartTime && !character->characterBool->isFrozen) {
            if (const auto direction = LookDirection()) {
                character->RotateToward(*direction, rotSpeed);
            }
        }
    }

    // The last turn is made in one go, not limited by rotSpeed, so the character leaves the state
    // aligned even if the turning had not caught up.
    void OnStateExit(Animator& animator, const StateInfo& state) override
    {
        if (const auto direction = LookDirection()) {
            character->GetNode().Face(*direction);
        }
        NTEventBase::OnStateExit(animator, state);
    }

private:
    // Gives nothing when there is nobody to look at or while spellPrepPoint is set, which holds
    // the present facing. The fighting target must exist even when the look goes to
    // actionCharacter. The height difference is dropped, so that the character does not tilt
    // toward a target above or below it.
    std::optional<Vec3> LookDirection() const
    {
        const Ref<Character> target = actionCharacter ? character->actionCharacter : character->target;
        if (!target || !character->target || character->characterBool->spellPrepPoint) {
            return std::nullopt;
        }
        return Flat(target->Position() - character->Position());
    }

    float rotSpeed = 30;          ///< Radians a second.
    bool actionCharacter = false; ///< It looks at the character that its tree chose instead.
};

/// Lets others pass through the character for the length of the state.
class NTEvent_DisableAgentCollision final : public OfCharacter<StateBehavior> {
public:
    void OnStateEnter(Animator& animator, const StateInfo& state) override
    {
        OfCharacter::OnStateEnter(animator, state);
        // Read only once. If the state were entered again before its exit, the agent would already
        // have the tiny radius, and reading that would make it the default for good.
        if (!defaultRadius) {
            defaultRadius = Agent().Radius();
        }
        Agent().SetRadius(kPassableRadius);
    }

    void OnStateExit(Animator& /*animator*/, const StateInfo& /*state*/) override
    {
        Agent().SetRadius(defaultRadius.value_or(Agent().Radius()));
    }

private:
    static constexpr float kPassableRadius = 0.01F;

    std::optional<float> defaultRadius;
};

/// Spins the node two levels above the animator for a part of the clip, at a speed drawn for each visit.
class AnimStateBehavior_Rotate final : public StateBehavior {
public:
    enum class Direction { random, clockwise, antiClockwise };

    static void Describe(Type<AnimStateBehavior_Rotate>& type)
    {
        type.Field("direction", &AnimStateBehavior_Rotate::direction);
        type.Field("minRotSpeed", &AnimStateBehavior_Rotate::minRotSpeed);
        type.Field("maxRotSpeed", &AnimStateBehavior_Rotate::maxRotSpeed);
        type.Field("normalizedStartTime", &AnimStateBehavior_Rotate::normalizedStartTime);
        type.Field("normalizedEndTime", &AnimStateBehavior_Rotate::normalizedEndTime);
    }

    // Settles direction and speed once, so that the spin stays even throughout the visit. The sign
    // carries the direction: a drawn speed of 120 is stored as 120 for clockwise and as -120 for
    // the other way.
    void OnStateEnter(Animator& /*animator*/, const StateInfo& /*state*/) override
    {
        // A draw from 0 to 100 compared with 50 gives both directions about the same chance.
        const bool clockwise =
            direction == Direction::random ? Random().Float(0, 100) > 50 : direction == Direction::clockwise;
        const float speed = Random().Float(minRotSpeed, maxRotSpeed);
        finalRotSpeed = clockwise ? speed : -speed;
    }

    void OnStateUpdate(Animator& animator, const StateInfo& state) override
    {
        // Both ends count. With the default range the body spins during the first fifth of the
        // clip.
        if (state.normalizedTime >= normalizedStartTime && state.normalizedTime <= normalizedEndTime) {
            // The animator's node must have a parent and a grandparent; neither is checked.
            Node& body = *animator.GetNode().Parent()->Parent();
            // Scaled by the frame time: 120 degrees a second over a frame of 0.02 s turns the body
            // by 2.4 degrees.
            body.SetLocalRotation(Yaw(finalRotSpeed * Time::Delta()) * body.LocalRotation());
        }
    }

private:
    Direction direction = Direction::random;
    float minRotSpeed = 0; ///< Degrees a second.
    float maxRotSpeed = 0;
    float normalizedStartTime = 0;
    float normalizedEndTime = 0.2F;
    float finalRotSpeed = 0;
};

/// Keeps the model from turning with its character while the pointer is held.
class DisableAnimatorRotation final : public StateBehavior {
public:
    void OnStateUpdate(Animator& animator, const StateInfo& /*state*/) override
    {
        if (Input::IsPointerHeld()) {
            // The world rotation is set anew in each update, since the turning parent would
            // otherwise carry the model along.
            animator.GetNode().SetRotation(Quat());
        } else if (Input::WasPointerReleased()) {
            // Back to no turn relative to the parent, so the model faces the way its character
            // does again.
            animator.GetNode().SetLocalRotation(Quat());
        }
    }

    // The state can be left while the pointer is still held, and then no update here would see the
    // release.
    void OnStateExit(Animator& animator, const StateInfo& /*state*/) override
    {
        animator.GetNode().SetLocalRotation(Quat());
    }
};

ENGINE_REGISTER(NTEvent_DanceAroundPlayer);
ENGINE_REGISTER(NTEvent_Jump);
ENGINE_REGISTER(NTEvent_RotateToTarget);
ENGINE_REGISTER(NTEvent_DisableAgentCollision);
ENGINE_REGISTER(AnimStateBehavior_Rotate);
ENGINE_REGISTER(DisableAnimatorRotation);
