#include "game/combat/hits/hit_box_variants.h"

#include "game/combat/characters/character.h"
#include "game/core/data/combat_tables.h"

using namespace engine;

namespace ProjectVQ {
namespace {

constexpr float kTickRatePerSecond = 5;
constexpr float kDoublingAttackSpeed = 100;

float SecondsBetweenTicks(int tickRate, int attackSpeed)
{
    const auto speed = static_cast<float>(attackSpeed);
    return (1 - speed / (speed + kDoublingAttackSpeed)) * (static_cast<float>(tickRate) / kTickRatePerSecond);
}

} // namespace

ENGINE_REGISTER(HitBox_OnTriggerEnter);
ENGINE_REGISTER(HitBox_OnTriggerExit);
ENGINE_REGISTER(HitBox_DamageOverTime);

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
    lastAttackedTime = Time::Now();
    HitBox::DealDamageToTarget(target);
}

void HitBox_DamageOverTime::OnTriggerEnter(Collider& other)
{
    if (const Ref<Character> fighter = FighterOf(other)) {
        DealDamageToTarget(fighter);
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
        for (const Ref<Character>& target : std::vector(targets)) {
            DealDamageToTarget(target);
        }
    }
}

} // namespace ProjectVQ
