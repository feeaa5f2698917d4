/*
 * Decides whom several kinds of hit box strike and when, while `HitBox::DealDamageToTarget` does
 * the striking. The damage-over-time box keeps a list of the fighters inside, filled and emptied
 * by its trigger handlers, and `OnUpdate` strikes the whole list once an interval has passed since
 * the last strike. The chain box does its work in `OnStart`, on its own copy of the living
 * enemies, and draws a link for each leap.
 */
#include "game/combat/hits/hit_box_variants.h"

#include "game/combat/ai/ai_manager.h"
#include "game/combat/characters/enemy.h"
#include "game/combat/characters/hero.h"
#include "game/combat/effects/special/beam_helpers.h"
#include "game/combat/statuses/status_effect.h"
#include "game/core/data/combat_tables.h"

using namespace engine;

namespace ProjectVQ {
namespace {

constexpr float kTickRatePerSecond = 5;
constexpr float kChestHeight = 1; ///< Metres above the hero's feet from which a chain leaves.
constexpr float kDoublingAttackSpeed = 100;

// Attack speed shortens the wait by the factor 100 / (speed + 100). A tick rate of 10 means 2
// seconds at speed 0, 1 second at 100 and half a second at 300.
float SecondsBetweenTicks(int tickRate, int attackSpeed)
{
    const auto speed = static_cast<float>(attackSpeed);
    return (1 - speed / (speed + kDoublingAttackSpeed)) * (static_cast<float>(tickRate) / kTickRatePerSecond);
}

Vec3 BodyPointOf(const Character& character)
{
    const Ref<StatusEffect> points = character.GetStatusEffect();
    return points && points->bodyTransform ? points->bodyTransform->Position() : character.Position();
}

} // namespace

ENGINE_REGISTER(HitBox_OnTriggerEnter);
ENGINE_REGISTER(HitBox_OnTriggerExit);
ENGINE_REGISTER(HitBox_DamageOverTime);
ENGINE_REGISTER(HitBox_ChainTargets);

void HitBox_OnTriggerEnter::Describe(Type<HitBox_OnTriggerEnter>& type)
{
    type.Extends<HitBox>();
    type.Field("ignoreWorld", &HitBox_OnTriggerEnter::ignoreWorld);
}

void HitBox_DamageOverTime::Describe(Type<HitBox_DamageOverTime>& type)
{
    type.Extends<HitBox>();
    type.Field("dotEvents", &HitBox_DamageOverTime::dotEvents);
}

void HitBox_DamageOverTime::DealDamageToTarget(Ref<Character> target)
{
    // Stamped on every strike, those on entry included: one clock serves all targets, and a
    // newcomer puts off the next round for everyone inside.
    lastAttackedTime = Time::Now();
    HitBox::DealDamageToTarget(target);
}

void HitBox_DamageOverTime::OnTriggerEnter(Collider& other)
{
    if (const Ref<Character> fighter = FighterOf(other)) {
        DealDamageToTarget(fighter);
        // A fighter that enters again while listed is struck again but not listed twice, so a
        // round strikes it once.
        if (std::ranges::find(targets, fighter) == targets.end()) {
            targets.push_back(fighter);
        }
    }
}

void HitBox_DamageOverTime::OnTriggerExit(Collider& other)
{
    std::erase(targets, FighterOf(other));
}

void HitBox_DamageOverTime::OnUpdate()
{
    if (targets.empty() || !Owner) {
        return;
    }
    const float interval =
        SecondsBetweenTicks(BulletData().TickRate, Owner->GetValueFromCombatUnit(Const::AttackSpeed));
    if (Time::Now() > lastAttackedTime + interval) {
        std::erase(targets, nullptr);
        // Goes over a copy, as a strike that sets off `OnTriggerExit` or `OnDisable` would change
        // `targets` under the loop.
        for (const Ref<Character>& target : std::vector(targets)) {
            DealDamageToTarget(target);
        }
    }
}

void HitBox_ChainTargets::Describe(Type<HitBox_ChainTargets>& type)
{
    type.Extends<HitBox>();
    type.Field("hitCounts", &HitBox_ChainTargets::hitCounts);
    type.Field("distanceReq", &HitBox_ChainTargets::distanceReq);
    type.Field("chainVis", &HitBox_ChainTargets::chainVis);
    type.Field("chainVisualLifeTime", &HitBox_ChainTargets::chainVisualLifeTime);
}

void HitBox_ChainTargets::OnStart()
{
    possibleTargets = AiManager::instance ? AiManager::instance->aliveEnemies : std::vector<Ref<Enemy>>();
    targets.clear();
    const Ref<Hero> hero = Hero::Instance;
    // The drawing starts at the hero but the search at this node, so the two points are kept
    // apart.
    Vec3 from = hero ? hero->Position() + kUp * kChestHeight : GetNode().Position();
    Vec3 searchPoint = GetNode().Position();
    for (int link = 0; link < hitCounts; ++link) {
        e = NearestTo(searchPoint);
        if (!e) {
            return; // The next link would search from the same place.
        }
        const Ref<Enemy> struck = e;
        DealDamageToTarget(struck); // A refused hit still moves the chain on.
        // The strike may have destroyed the enemy, whose position is needed for the next link.
        if (!struck) {
            return;
        }
        // Left in the list, it would be found again at distance 0 from itself.
        std::erase(possibleTargets, struck);
        targets.push_back(struck);
        DrawLink(from, *struck);
        from = BodyPointOf(*struck);
        searchPoint = struck->Position();
    }
}

Ref<Enemy> HitBox_ChainTargets::NearestTo(const Vec3& point) const
{
    Ref<Enemy> nearest;
    // Starting from the reach lets one comparison serve as both limit and search for the nearest.
    // With a reach of 8 and enemies at 9, 6 and 7, the first is passed over, the second taken and
    // the third refused.
    float nearestDistance = distanceReq;
    for (const Ref<Enemy>& candidate : possibleTargets) {
        // One beyond reach is passed over, so that the result does not hang on the order of the list.
        if (candidate && candidate->GetNode().IsActive()) {
            if (const float distance = Distance(point, candidate->Position()); distance <= nearestDistance) {
                nearest = candidate;
                nearestDistance = distance;
            }
        }
    }
    return nearest;
}

void HitBox_ChainTargets::DrawLink(const Vec3& from, const Enemy& to) const
{
    if (!chainVis) {
        return;
    }
    Node& link = *Spawn(chainVis);
    // The link stands where it leaves and looks where it strikes, so that a bolt drawn along it spans the leap.
    const Vec3 target = BodyPointOf(to);
    link.SetPosition(from);
    link.LookAt(target);
    if (const Ref<ChainedVisual> ends = link.FindInChildren<ChainedVisual>(Search::All)) {
        if (ends->startPoint) {
            ends->startPoint->SetPosition(from);
        }
        if (ends->endPoint) {
            ends->endPoint->SetPosition(target);
        }
    }
    link.DestroyAfter(chainVisualLifeTime);
}

} // namespace ProjectVQ
