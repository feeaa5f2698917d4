// The tasks that walk and turn a character. docs/enemies.md lists the tasks.

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "game/combat/ai/tasks/character_task.h"
#include "game/combat/characters/character_ultility.h"
#include "game/combat/characters/hero.h"
#include "game/combat/items/weapon.h"

using namespace engine;
using enum TaskStatus;
using ProjectVQ::Character;
using ProjectVQ::Hero;

namespace {

constexpr float kArrivalDistance = 0.1F;

/// Metres a second; 1 for a character without stats.
float WalkingSpeed(const Character& character)
{
    constexpr float kStatPerMetreASecond = 25;
    const auto stat = static_cast<float>(character.GetValueFromCombatUnit(Const::MovementSpeed));
    return character.combatUnit ? stat / kStatPerMetreASecond : 1;
}

/// A task that walks its character. The agent ignores destinations while it is off the mesh.
class WalkingTask : public CharacterTask {
protected:
    NavAgent& Agent() const { return *ai->agent; }
    bool IsWithin(float metres, const Vec3& point) const { return Distance(ai->Position(), point) < metres; }

    /// False for a character that has no agent.
    bool EnableAgent() const
    {
        if (ai->agent) {
            ai->agent->SetEnabled(true);
        }
        return static_cast<bool>(ai->agent);
    }

    void Halt() const
    {
        if (ai->agent) {
            ai->agent->Stop();
        }
    }
};

/// A walk to a random point of a ring, which leaves the agent's speed at 0.
class Stroll : public WalkingTask {
public:
    static void Describe(Type<Stroll>& type) { type.Field("giveUpTime", &Stroll::giveUpTime); }

protected:
    virtual Vec3 DrawDestination() const = 0;

private:
    static constexpr int kTries = 10;
    static constexpr float kShortestWalk = 1;

    void OnStart() override
    {
        timeStart = Time::Now();
        NavPath path;
        for (int tries = 0; tries < kTries && path.Length() < kShortestWalk; ++tries) {
            destination = DrawDestination();
            path = Navigation::FindPath(ai->Position(), destination);
        }
        Agent().SetPath(path);
        Agent().SetSpeed(WalkingSpeed(*ai));
    }

    TaskStatus OnUpdate() override
    {
        const bool arrived = IsWithin(kArrivalDistance, destination) || IsWithin(kArrivalDistance, Agent().PathEnd());
        if (!arrived && Time::Now() <= timeStart + giveUpTime) {
            return Running;
        }
        Agent().SetSpeed(0);
        Halt();
        return Success;
    }

    float giveUpTime = 5; ///< Seconds.
    Vec3 destination;
    double timeStart = 0;
};

} // namespace

/// Runs after the hero or the chosen character until it is within `stoppingDistance`.
class ChaseTarget final : public WalkingTask {
public:
    static void Describe(Type<ChaseTarget>& type)
    {
        type.Field("actionType", &ChaseTarget::actionType);
        type.Field("stoppingDistance", &ChaseTarget::stoppingDistance);
        type.Field("giveUpTime", &ChaseTarget::giveUpTime);
        type.Field("bonusSpeed", &ChaseTarget::bonusSpeed);
    }

private:
    void OnStart() override
    {
        startChasingTime = Time::Now();
        target = actionType == ActionType::hero ? Ref<Character>(Hero::Instance) : ai->actionCharacter;
    }

    TaskStatus OnUpdate() override
    {
        if (!EnableAgent()) {
            return Failure;
        }
        if (!target) {
            return Success;
        }
        Agent().SetSpeed(WalkingSpeed(*ai) * bonusSpeed);
        const bool caughtUp = IsWithin(stoppingDistance, target->Position());
        if (caughtUp || (giveUpTime > 0 && Time::Now() > startChasingTime + giveUpTime)) {
            Halt();
            return caughtUp ? Success : Failure;
        }
        Agent().SetDestination(target->Position());
        return Running;
    }

    void OnAbort() override { Halt(); }

    ActionType actionType = ActionType::hero;
    float stoppingDistance = 0;
    float giveUpTime = 5; ///< Seconds until it fails; 0 for never.
    float bonusSpeed = 1; ///< A factor.
    double startChasingTime = 0;
    Ref<Character> target;
};

class StopChaseTarget final : public WalkingTask {
    TaskStatus OnUpdate() override
    {
        Halt();
        return Success;
    }
};

/// Heads for the target or the chosen character at whatever speed the agent has, and does not stop on success.
class WalkToTarget final : public WalkingTask {
public:
    static void Describe(Type<WalkToTarget>& type)
    {
        type.Field("actionType", &WalkToTarget::actionType);
        type.Field("stoppingDistance", &WalkToTarget::stoppingDistance);
    }

private:
    void OnStart() override { character = actionType == ActionType::hero ? ai->target : ai->actionCharacter; }

    TaskStatus OnUpdate() override
    {
        if (!EnableAgent()) {
            return Failure;
        }
        if (!character) {
            return Success;
        }
        Agent().SetDestination(character->Position());
        return IsWithin(stoppingDistance, character->Position()) ? Success : Running;
    }

    void OnAbort() override
    {
        Halt();
        ai->animator->Play(ai->defaultState);
    }

    ActionType actionType = ActionType::hero;
    float stoppingDistance = 0;
    Ref<Character> character;
};

/// Strolls about the place where the tree first ran.
class Wander final : public Stroll {
    static constexpr float kNearest = 1;
    static constexpr float kFarthest = 5;

    void OnSetUp() override
    {
        Stroll::OnSetUp();
        originalPatrolPoint = Owner().Position();
    }

    Vec3 DrawDestination() const override
    {
        return ProjectVQ::CharacterUltility::RandomPointInRing(originalPatrolPoint, kNearest, kFarthest);
    }

    Vec3 originalPatrolPoint;
};

/// Strolls about the hero.
class AroundHero final : public Stroll {
public:
    static void Describe(Type<AroundHero>& type)
    {
        type.Extends<Stroll>();
        type.Field("minDis", &AroundHero::minDis);
        type.Field("maxDis", &AroundHero::maxDis);
    }

private:
    Vec3 DrawDestination() const override
    {
        return ProjectVQ::CharacterUltility::RandomPointInRing(Hero::Instance->Position(), minDis, maxDis);
    }

    float minDis = 0;
    float maxDis = 5;
};

/// Bolts from the hero, straight away where there is room. It fails without a target or a place to run to.
class Flee final : public WalkingTask {
public:
    static void Describe(Type<Flee>& type)
    {
        type.Field("fleeDistance", &Flee::fleeDistance);
        type.Field("fleeMinDistance", &Flee::fleeMinDistance);
    }

private:
    static constexpr int kTries = 10;
    static constexpr float kStraightReach = 1; ///< Metres from the wanted point to the mesh.
    static constexpr float kRandomReach = 5;
    static constexpr float kSpeedPerStat = 0.1F;

    void OnStart() override
    {
        if (!ai || !ai->target) {
            return;
        }
        ai->animator->Play(ai->defaultState);
        Agent().SetStoppingDistance(kArrivalDistance);
        if (const std::optional<Vec3> refuge = FindRefuge()) {
            destination = refuge;
        }
        if (destination && Agent().SetDestination(*destination)) {
            tempAgentSpeed = Agent().Speed();
            Agent().SetSpeed(static_cast<float>(ai->GetValueFromCombatUnit(Const::MovementSpeed)) * kSpeedPerStat);
        }
    }

    TaskStatus OnUpdate() override
    {
        if (!tempAgentSpeed || !destination) {
            return Failure;
        }
        // A refuge that is cut off is as good as reached where the path ends.
        return IsWithin(kArrivalDistance, *destination) || !Agent().HasPath() ? Success : Running;
    }

    void OnEnd() override
    {
        if (const std::optional<float> speed = std::exchange(tempAgentSpeed, std::nullopt)) {
            Agent().SetSpeed(*speed);
            Halt();
        }
    }

    std::optional<Vec3> FindRefuge() const
    {
        const Vec3 away = Normalized(ai->Position() - Hero::Instance->Position());
        const Vec3 straight = ai->Position() + away * Random().Float(fleeMinDistance, fleeDistance);
        std::optional<Vec3> refuge = Navigation::Nearest(straight, kStraightReach);
        for (int tries = 0; tries < kTries && !refuge; ++tries) {
            refuge = TryRandomRefuge();
        }
        return refuge;
    }

    std::optional<Vec3> TryRandomRefuge() const
    {
        const float x = Random().Float(-fleeDistance, fleeDistance);
        const float z = Random().Float(-fleeDistance, fleeDistance);
        const Vec3 candidate = ai->Position() + Vec3(x, 0, z);
        if (IsWithin(fleeMinDistance, candidate)) {
            return std::nullopt;
        }
        if (ai->movementType == Character::MovementType::flying) {
            const Vec3 threat = ai->target->Position();
            const bool gainsGround = Distance(candidate, threat) > Distance(ai->Position(), threat);
            return gainsGround ? Navigation::Nearest(candidate, kRandomReach) : std::nullopt;
        }
        const std::optional<Vec3> refuge = Navigation::Nearest(candidate, kRandomReach, kWalkableArea);
        if (refuge) {
            Agent().SetEnabled(true);
        }
        return refuge;
    }

    float fleeDistance = 0; ///< Metres, at most.
    float fleeMinDistance = 0;
    std::optional<Vec3> destination;     ///< The last one serves again when no other is found.
    std::optional<float> tempAgentSpeed; ///< The speed to go back to, while it flees.
};

/// Turns toward the target or the chosen character for `lookAtTime` seconds.
class LookToTarget final : public CharacterTask {
public:
    static void Describe(Type<LookToTarget>& type)
    {
        type.MainField("lookAtTime", &LookToTarget::lookAtTime);
        type.Field("rotateSpeed", &LookToTarget::rotateSpeed);
        type.Field("lookToType", &LookToTarget::lookToType);
    }

private:
    void OnStart() override { startChasingTime = Time::Now(); }

    TaskStatus OnUpdate() override
    {
        const bool atTarget = lookToType == ActionType::hero;
        Quat lookRotation = atTarget ? Owner().Rotation() : Quat();
        if (const Ref<Character> other = atTarget ? ai->target : ai->actionCharacter) {
            lookRotation = LookRotation(Flat(other->Position() - Owner().Position()));
        }
        Owner().SetRotation(Slerp(Owner().Rotation(), lookRotation, rotateSpeed));
        return Time::Now() > startChasingTime + lookAtTime ? Success : Running;
    }

    float lookAtTime = 0;
    float rotateSpeed = 0.2F; ///< The share of the remaining turn made in each tick.
    ActionType lookToType = ActionType::hero;
    double startChasingTime = 0;
};

/// Keeps a pet at the hero's heels.
class FollowHero final : public WalkingTask {
public:
    static void Describe(Type<FollowHero>& type)
    {
        type.MainField("successDistance", &FollowHero::successDistance);
        type.Field("target", &FollowHero::target);
    }

private:
    static constexpr float kGap = 1.5F;

    void OnStart() override
    {
        if (!target) {
            target = Hero::Instance;
        }
    }

    TaskStatus OnUpdate() override
    {
        if (!ai || !Hero::Instance || !target || !EnableAgent()) {
            return Success;
        }
        const Vec3 destination = PlaceBehind(*Hero::Instance);
        Agent().SetDestination(destination);
        if (IsWithin(successDistance, destination)) {
            RestoreSpeed();
            return Success;
        }
        Agent().SetSpeed(ai->combatUnit ? WalkingSpeed(*target) : 1);
        return Running;
    }

    void OnAbort() override { RestoreSpeed(); }
    void RestoreSpeed() const { Agent().SetSpeed(WalkingSpeed(*ai)); }

    /// A pair of pets walks side by side.
    Vec3 PlaceBehind(const Hero& hero) const
    {
        const Vec3 behind = hero.Position() - hero.GetNode().Forward() * kGap;
        if (hero.allPet.size() != 2) {
            return behind;
        }
        const bool isFirst = hero.allPet.front() == Owner().Find<Weapon>();
        return isFirst ? behind + hero.GetNode().Right() : behind - hero.GetNode().Right();
    }

    float successDistance = -1; ///< Metres; unless above 0, it follows for ever.
    Ref<Character> target;      ///< Whose pace it keeps.
};

ENGINE_REGISTER(ChaseTarget);
ENGINE_REGISTER(StopChaseTarget);
ENGINE_REGISTER(WalkToTarget);
ENGINE_REGISTER(Wander);
ENGINE_REGISTER(AroundHero);
ENGINE_REGISTER(Flee);
ENGINE_REGISTER(LookToTarget);
ENGINE_REGISTER(FollowHero);
