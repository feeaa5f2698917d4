/*
 * Drives an enemy's flight as a behaviour task. OnStart chooses a destination, straight away from
 * the hero if it can and a random one otherwise, and sends the agent there at fleeing speed.
 * OnUpdate ends the task on arrival or when the enemy is stuck, and OnEnd restores the speed and
 * stops the agent. `tempAgentSpeed` is filled only if the agent took the destination, which tells
 * OnEnd whether there is anything to undo.
 */
#include "game/combat/statuses/fear.h"

#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "game/combat/characters/enemy.h"
#include "game/combat/characters/hero.h"

using namespace engine;
using namespace ProjectVQ;

namespace {

constexpr float kArrived = 0.1F;     ///< Metres.
constexpr float kStandstill = 0.01F; ///< Metres a second.
constexpr int kTries = 10;
constexpr float kWideSnapRadius = 5;

} // namespace

ENGINE_REGISTER(Fear);

void Fear::Describe(Type<Fear>& type)
{
    type.Field("fearDistance", &Fear::fearDistance);
    type.Field("fearMinDistance", &Fear::fearMinDistance);
    type.Field("fearSpeed", &Fear::fearSpeed);
    type.Field("giveupTime", &Fear::giveupTime);
}

void Fear::OnSetUp()
{
    ai = Owner().Find<Enemy>();
}

void Fear::OnStart()
{
    if (!ai || !ai->target) {
        return;
    }
    startTime = Time::Now();
    ai->animator->Play(ai->defaultState);
    NavAgent& agent = *ai->agent;
    // The same distance that OnUpdate counts as arrival, so that the agent does not stop short of
    // it.
    agent.SetStoppingDistance(kArrived);

    if (const auto away = StraightAway()) {
        destination = *away;
    } else if (const auto aside = AnyWayOut()) {
        destination = *aside;
        if (ai->movementType != Character::MovementType::flying) {
            agent.SetEnabled(true);
        }
    }
    if (agent.SetDestination(destination)) {
        tempAgentSpeed = agent.Speed();
        // A movement speed of 30 with a `fearSpeed` of 2.5 gives 7.5. The old speed has to be
        // saved first.
        agent.SetSpeed(static_cast<float>(ai->GetValueFromCombatUnit(Const::MovementSpeed)) * 0.1F * fearSpeed);
    }
}

std::optional<Vec3> Fear::StraightAway() const
{
    const Vec3 away = Normalized(ai->Position() - Hero::Instance->Position());
    // Empty if the navigation finds nothing within 1 of the point, and OnStart then turns to
    // AnyWayOut.
    return Navigation::Nearest(ai->Position() + away * Random().Float(fearMinDistance, fearDistance), 1);
}

// Draws from a square about the enemy, up to `kTries` times. Points closer than `fearMinDistance`
// are drawn again, and a flier must also get farther from its target than it is now.
std::optional<Vec3> Fear::AnyWayOut() const
{
    const bool flies = ai->movementType == Character::MovementType::flying;
    const Vec3 threat = ai->target->Position();
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const float x = Random().Float(-fearDistance, fearDistance);
        const Vec3 offset(x, 0, Random().Float(-fearDistance, fearDistance));
        const Vec3 candidate = ai->Position() + offset;
        if (Length(offset) < fearMinDistance ||
            (flies && Distance(candidate, threat) <= Distance(ai->Position(), threat))) {
            continue;
        }
        if (const auto point = Navigation::Nearest(candidate, kWideSnapRadius, flies ? kAllAreas : kWalkableArea)) {
            return point;
        }
    }
    return std::nullopt;
}

TaskStatus Fear::OnUpdate()
{
    if (!ai) {
        return TaskStatus::Success;
    }
    // Standing still counts only after `giveupTime`, so an enemy that has yet to pick up speed is
    // not taken for stuck.
    const bool stuck = Time::Now() > startTime + giveupTime && Length(ai->agent->Velocity()) < kStandstill;
    return stuck || Distance(ai->Position(), destination) <= kArrived ? TaskStatus::Success : TaskStatus::Running;
}

void Fear::OnEnd()
{
    // Emptied as it is read, so a second call does nothing.
    if (const auto speed = std::exchange(tempAgentSpeed, std::nullopt); speed && ai) {
        ai->agent->SetSpeed(*speed);
        ai->agent->Stop();
    }
}
