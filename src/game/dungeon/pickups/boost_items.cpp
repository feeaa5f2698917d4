/*
 * Pick-ups that act at once instead of going into the player's stock. The potion triggers the heal
 * of the potion button, the time ball raises an event with its seconds for whoever runs the
 * countdown, and the pad starts its buff on the unit that touched it. Potion and ball destroy
 * their node when triggered, while the pad may stay and work again after its cooldown.
 */
#include "game/dungeon/pickups/boost_items.h"

#include "engine/locale/locale.h"
#include "engine/physics/collider.h"
#include "game/combat/buffs/buff_base.h"
#include "game/combat/characters/hero.h"
#include "game/combat/controls/input_potion_button.h"

using namespace engine;

namespace ProjectVQ {
namespace {

constexpr float kTimeBallDelayFrames = 2;

} // namespace

ENGINE_REGISTER(SceneItem_Potion);
ENGINE_REGISTER(SceneItem_AddTimeObject);
ENGINE_REGISTER(SceneItem_AddStats);

void SceneItem_Potion::OnStart()
{
    ShowTag(Locale::Translate("DropItem_HealthPotion"));
}

void SceneItem_Potion::OnTriggered()
{
    GetNode().Destroy();
    InputPotionButton::instance->UseHealPosion();
}

void SceneItem_AddTimeObject::Describe(Type<SceneItem_AddTimeObject>& type)
{
    type.Extends<TaggedSceneItem>();
    type.Field("addTime", &SceneItem_AddTimeObject::addTime);
    type.Field("sphereCollider", &SceneItem_AddTimeObject::sphereCollider);
}

void SceneItem_AddTimeObject::OnEnable()
{
    // The wait is reckoned from the present frame: at 0.02 s a frame it is 0.04 s. Only then is
    // the tag shown and the collider switched on.
    CallAfter(kTimeBallDelayFrames * Time::Delta(), [this] {
        ShowTag(fmt::format("+{}s", addTime));
        sphereCollider->SetEnabled(true);
    });
}

void SceneItem_AddTimeObject::OnTriggered()
{
    GetNode().Destroy();
    Hero::Instance->ShowAddTime(addTime);
    OnPickedUp->Raise(addTime);
}

void SceneItem_AddStats::Describe(Type<SceneItem_AddStats>& type)
{
    type.Extends<SceneItemBase>();
    type.Field("buff", &SceneItem_AddStats::m_buff);
    type.Field("aliveTime", &SceneItem_AddStats::m_aliveTime);
    type.Field("coolDownTime", &SceneItem_AddStats::m_coolDownTime);
    type.Field("destoryWhenTouched", &SceneItem_AddStats::m_destoryWhenTouched);
    type.Field("spawnWhenTouched", &SceneItem_AddStats::m_spawnWhenTouched);
}

void SceneItem_AddStats::OnUpdate()
{
    if (m_cdTimer > 0) {
        m_cdTimer -= Time::Delta();
    }
}

void SceneItem_AddStats::OnTriggered()
{
    // The timer starts at 0, so the first touch works at once; touches during the cooldown do
    // nothing and do not prolong it.
    if (m_cdTimer > 0 || !actor) {
        return;
    }
    const std::shared_ptr<CombatUnit> unit = UnitOf(actor);
    m_buff->Start(unit, unit, m_aliveTime);
    m_cdTimer = m_coolDownTime;
    if (m_destoryWhenTouched) {
        GetNode().Destroy();
    }
    if (m_spawnWhenTouched) {
        // The copy takes the pad's place and rotation, but its scale is set to 1 whatever the
        // template has.
        m_spawnWhenTouched->Copy({.position = GetNode().Position(), .rotation = GetNode().Rotation()})
            .SetLocalScale(Vec3(1));
    }
}

} // namespace ProjectVQ
