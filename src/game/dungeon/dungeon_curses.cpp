/*
 * Holds the curses that a run can carry, each switched on by Active and off by Deactive, and the
 * applier that announces the chosen one. DungeonManager listens to the applier's OnSelected event
 * and calls Active on the curse it receives. One curse copies a hand template into the world,
 * while the other subscribes to combat events and passes each one to Run as a trigger type.
 */
#include "game/dungeon/dungeon_curses.h"

#include "engine/base/log.h"
#include "game/combat/buffs/buff_base.h"
#include "game/combat/characters/enemy.h"
#include "game/combat/characters/hero.h"

using namespace engine;

namespace ProjectVQ {

ENGINE_REGISTER(DungeonCursesApplier);
ENGINE_REGISTER(DungeonCurses_DemonHand);
ENGINE_REGISTER(DungeonCurses_GainBuff);

void DungeonCursesApplier::Describe(Type<DungeonCursesApplier>& type)
{
    type.Field("curses", &DungeonCursesApplier::m_curses);
    type.Action("OnCurseCardSelected", &DungeonCursesApplier::OnCurseCardSelected);
}

void DungeonCursesApplier::StartRoll()
{
    Log::Info("[DungeonCursesApplier] show roller UI here");
}

void DungeonCurses_DemonHand::Describe(Type<DungeonCurses_DemonHand>& type)
{
    type.Field("hand", &DungeonCurses_DemonHand::m_hand);
}

void DungeonCurses_DemonHand::Active()
{
    // Needs a living Hero instance, since the copy starts at the hero's position. The handle is
    // kept so that Deactive can destroy the copy and leave the template alone.
    m_clone = m_hand->Copy({.position = Hero::Instance->Position()});
}

void DungeonCurses_DemonHand::Deactive()
{
    // Without an earlier Active there is no copy, and the call does nothing.
    if (m_clone) {
        m_clone->Destroy();
    }
}

void DungeonCurses_GainBuff::GainBuffSettingData::Describe(Type<GainBuffSettingData>& type)
{
    type.Field("triggerType", &GainBuffSettingData::triggerType);
    type.Field("targetType", &GainBuffSettingData::targetType);
    type.Field("buff", &GainBuffSettingData::buff);
    type.Field("liveTime", &GainBuffSettingData::liveTime);
}

void DungeonCurses_GainBuff::Describe(Type<DungeonCurses_GainBuff>& type)
{
    type.Field("settingDatas", &DungeonCurses_GainBuff::settingDatas);
}

void DungeonCurses_GainBuff::Active()
{
    // These events belong to the classes and not to a single enemy or hit box, so one subscription
    // covers them all. Every event added here has its Remove in Deactive; keep the two lists in
    // step when adding one.
    Enemy::OnEnemyDied->Add(*this, &DungeonCurses_GainBuff::OnDied);
    Enemy::OnEnemySpawned->Add(*this, &DungeonCurses_GainBuff::OnSpawned);
    HitBox::OnAttacked->Add(*this, &DungeonCurses_GainBuff::OnAttacked);
    HitBox::OnGotHit->Add(*this, &DungeonCurses_GainBuff::OnGotHit);
    HitBox::OnStartToAttack->Add(*this, &DungeonCurses_GainBuff::OnStartToAttack);
    HitBox::OnStartToGetHit->Add(*this, &DungeonCurses_GainBuff::OnStartToGetHit);
}

void DungeonCurses_GainBuff::Deactive()
{
    // Removal goes by the subscriber alone, so the handler need not be named again.
    Enemy::OnEnemyDied->Remove(*this);
    Enemy::OnEnemySpawned->Remove(*this);
    HitBox::OnAttacked->Remove(*this);
    HitBox::OnGotHit->Remove(*this);
    HitBox::OnStartToAttack->Remove(*this);
    HitBox::OnStartToGetHit->Remove(*this);
}

// The common end of the six event handlers. Each drops its event argument and passes only the
// trigger type, so an effect that needs the enemy or the hit must have it handed on from there.
void DungeonCurses_GainBuff::Run(GainBuffSettingData::TriggerType /*triggerType*/) const
{
    // What each moment grants has not been decided: the settings only say when and to whom, so nothing is granted.
}

void DungeonCurses_GainBuff::OnDied(Enemy& /*enemy*/) const
{
    Run(GainBuffSettingData::TriggerType::OnDied);
}

void DungeonCurses_GainBuff::OnSpawned(Enemy& /*enemy*/) const
{
    Run(GainBuffSettingData::TriggerType::OnSpawn);
}

void DungeonCurses_GainBuff::OnAttacked(HitBox::HitInfo& /*info*/) const
{
    Run(GainBuffSettingData::TriggerType::OnEnemyAttacked);
}

void DungeonCurses_GainBuff::OnGotHit(HitBox::HitInfo& /*info*/) const
{
    Run(GainBuffSettingData::TriggerType::OnEnemyGotHit);
}

void DungeonCurses_GainBuff::OnStartToAttack(HitBox::HitInfo& /*info*/) const
{
    Run(GainBuffSettingData::TriggerType::OnEnemyStartToAttack);
}

void DungeonCurses_GainBuff::OnStartToGetHit(HitBox::HitInfo& /*info*/) const
{
    Run(GainBuffSettingData::TriggerType::OnEnemyStartToGetHit);
}

} // namespace ProjectVQ
