// The tasks that play animations, fire steps and choose whom to act on. docs/enemies.md lists the tasks.

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/behavior/behavior_tree.h"
#include "engine/navigation/nav_agent.h"
#include "game/combat/ai/tasks/character_task.h"
#include "game/combat/characters/hero.h"
#include "game/combat/effects/ez_event.h"

using namespace engine;
using enum TaskStatus;

/// Waits until a layer has settled in a state.
class WaitForAnimState final : public BehaviorTask {
public:
    static void Describe(Type<WaitForAnimState>& type)
    {
        type.MainField("stateName", &WaitForAnimState::stateName);
        type.Field("layer", &WaitForAnimState::layer);
    }

private:
    void OnSetUp() override
    {
        animator = Owner().FindInChildren<Animator>();
        // Hashed once at set-up, because OnUpdate compares hashes; a name changed afterwards is
        // not noticed.
        stateHash = StateNameHash(stateName);
    }

    TaskStatus OnUpdate() override
    {
        if (!Owner().IsActive()) {
            return Failure;
        }
        if (!animator) {
            Log::Warning("Animator is null");
            return Failure;
        }
        // Being in the state is not enough: the task keeps running until the transition has ended
        // too.
        return animator->State(layer).shortNameHash == stateHash && !animator->IsInTransition() ? Success : Running;
    }

    Ref<Animator> animator;
    std::string stateName = "Default";
    int layer = 0;
    int stateHash = 0;
};

enum class PlayType { playByString, playByTrigger };

/// One choice of `PlayAnimations`.
struct AnimationData {
    static void Describe(Type<AnimationData>& type)
    {
        type.MainField("name", &AnimationData::name);
        type.Field("layer", &AnimationData::layer);
        type.Field("weight", &AnimationData::weight);
        type.Field("playType", &AnimationData::playType);
    }

    // A weight of 0 counts as 1 and does not rule a choice out. Weights of 0, 0 and 2 give chances
    // of 1, 1 and 2 in 4.
    int Chances() const { return weight == 0 ? 1 : weight; }

    std::string name; ///< Of a state or a trigger.
    int layer = 0;
    int weight = 0;
    PlayType playType = PlayType::playByString;
};

/// Stands still, plays one animation drawn by weight, and waits until the character is back at rest. It fails when the
/// character is staggered.
class PlayAnimations final : public CharacterTask {
public:
    static void Describe(Type<PlayAnimations>& type) { type.MainField("animations", &PlayAnimations::animations); }

private:
    void OnStart() override
    {
        statePlayed = false;
        if (animations.empty()) {
            return;
        }
        // The triggers of all choices are cleared, not just that of the one drawn, since one left
        // set by an earlier run could start a second animation.
        for (const AnimationData& animation : animations) {
            if (animation.playType == PlayType::playByTrigger) {
                ai->animator->ResetTrigger(animation.name);
            }
        }
        if (ai->agent) {
            ai->agent->Stop();
        }
        idx = Draw();
        Play(animations[idx]);
    }

    TaskStatus OnUpdate() override
    {
        // OnStart returns early for an empty list, so there is no choice for idx to point at and
        // the lookup below must not be reached.
        if (animations.empty()) {
            return Failure;
        }
        // Only the layer of the drawn animation is watched, both for the hit and for the return to
        // rest.
        const std::string_view state = ai->animator->State(animations[idx].layer).name;
        if (state == ProjectVQ::Character::anim_Hit) {
            return Failure;
        }
        const bool atRest = state == ai->defaultState;
        // Just after OnStart the layer may still show the default state, which would look like the
        // end. Success therefore takes two sightings, first away from that state and then back in
        // it, so a choice has to play a state other than the default one.
        statePlayed = statePlayed || !atRest;
        return statePlayed && atRest ? Success : Running;
    }

    std::size_t Draw() const
    {
        int total = 0;
        for (const AnimationData& animation : animations) {
            total += animation.Chances();
        }
        int roll = Random().Int(0, total);
        std::size_t index = 0;
        // Takes the chances of each choice off the roll until the rest falls within one. With
        // chances 1, 3 and 2, a roll of 4 becomes 3, then 0, and picks the third; a roll of 0
        // picks the first. The bound on the index keeps the result inside the list, which must not
        // be empty.
        while (index + 1 < animations.size() && roll >= animations[index].Chances()) {
            roll -= animations[index++].Chances();
        }
        return index;
    }

    void Play(const AnimationData& animation) const
    {
        // A trigger is set without a layer; for such a choice, `layer` only tells OnUpdate where
        // to look.
        if (animation.playType == PlayType::playByTrigger) {
            ai->animator->SetTrigger(animation.name);
        } else {
            ai->animator->Play(animation.name, animation.layer);
        }
    }

    std::vector<AnimationData> animations;
    std::size_t idx = 0;
    bool statePlayed = false;
};

class DoEZEvents final : public BehaviorTask {
public:
    static void Describe(Type<DoEZEvents>& type) { type.MainField("ezEvents", &DoEZEvents::ezEvents); }

private:
    TaskStatus OnUpdate() override
    {
        // Fires the steps in list order within one update and does not wait for what they set off,
        // such as a delayed summoning. An empty entry is logged and passed over, and the task
        // still succeeds.
        for (const Ref<ProjectVQ::EZEvent>& step : ezEvents) {
            if (step) {
                step->DoEvent();
            } else {
                Log::Error("ezEvents contains empty object, DoEZEvents object name={}", Owner().Name());
            }
        }
        return Success;
    }

    ProjectVQ::EZEventList ezEvents;
};

/// Chooses the hero's target as the character to act on; fails when it has none.
class SetTarget final : public CharacterTask {
    TaskStatus OnUpdate() override
    {
        const Ref<ProjectVQ::Character> target = ProjectVQ::Hero::Instance->target;
        if (!target) {
            return Failure;
        }
        // Later changes of the hero's target do not reach actionCharacter until a task sets it
        // again. When the hero has no target, the earlier choice stays in place.
        ai->actionCharacter = target;
        return Success;
    }
};

/// Switches the agent and the main tree of an alert enemy back on: its own, or the one that content names.
class EnableAiBehavior final : public CharacterTask {
public:
    // Offering `ai` to content is what lets another character be named; OfOwner looks up the
    // owner's own only when the field is empty.
    static void Describe(Type<EnableAiBehavior>& type) { type.MainField("ai", &EnableAiBehavior::ai); }

private:
    void OnStart() override
    {
        // AiManager disables the tree of an enemy that it calls off, and without this test the
        // task would set such an idle one going again.
        if (ai->status == ProjectVQ::Character::Status::alert) {
            if (ai->agent) {
                ai->agent->SetEnabled(true);
            }
            if (ai->behaviorTree) {
                ai->behaviorTree->SetEnabled(true);
            }
        }
    }
};

ENGINE_REGISTER(WaitForAnimState);
ENGINE_REGISTER(PlayAnimations);
ENGINE_REGISTER(DoEZEvents);
ENGINE_REGISTER(SetTarget);
ENGINE_REGISTER(EnableAiBehavior);
