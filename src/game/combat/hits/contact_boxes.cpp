/*
 * Holds two components for hit areas: one replays a growing, sliding motion whenever it is
 * enabled, the other answers an enemy's touch by changing the hero's health or mana. They share no
 * state; their settings come from the fields registered in Describe.
 */
#include "game/combat/hits/contact_boxes.h"

#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "game/combat/characters/hero.h"

using namespace engine;

namespace ProjectVQ {

ENGINE_REGISTER(AnimatedHitBox);
ENGINE_REGISTER(OnHitGainStats);

void AnimatedHitBox::Describe(Type<AnimatedHitBox>& type)
{
    type.Field("final_Offset", &AnimatedHitBox::final_Offset);
    type.Field("final_Scale", &AnimatedHitBox::final_Scale);
    type.Field("time", &AnimatedHitBox::time);
}

void AnimatedHitBox::OnWake()
{
    // Remembered once, before a tween has moved the node; OnEnable needs these values to start
    // over.
    defaultOffset = GetNode().LocalPosition();
    defaultScale = GetNode().LocalScale();
}

void AnimatedHitBox::OnEnable()
{
    Node& node = GetNode();
    // Back to the start first, or a second showing would begin where the last one ended.
    node.SetLocalPosition(defaultOffset);
    node.SetLocalScale(defaultScale);
    Tween::Scale(node, final_Scale, time);
    Tween::MoveLocal(node, final_Offset, time);
}

void OnHitGainStats::Describe(Type<OnHitGainStats>& type)
{
    type.Field("characterStats", &OnHitGainStats::characterStats);
    type.Field("targetGainStats", &OnHitGainStats::targetGainStats);
}

void OnHitGainStats::OnTriggerEnter(Collider& other)
{
    const Ref<Hero> hero = Hero::Instance;
    if (!hero || !hero->GetCombatUnit() || !other.GetNode().HasTag("Enemy")) {
        return;
    }
    const int gain = hero->GetValueFromCombatUnit(characterStats);
    if (targetGainStats == TargetGainStats::health) {
        hero->GetCombatUnit()->Base(Const::HP).Add(gain); // Beyond the maximum, too.
    } else {
        hero->SetMana(static_cast<float>(gain));
    }
}

} // namespace ProjectVQ
