/*
 * Registers the fighter before loading its stats, and updates its walking animation every frame.
 */
#include "game/combat/characters/ally.h"

namespace ProjectVQ {

ENGINE_REGISTER(Ally);

void Ally::OnStart()
{
    GameManager::Instance().Initial(*this);
    SetStatsWithData();
}

void Ally::OnUpdate()
{
    Character::OnUpdate();
    ShowWalkingSpeed();
}

} // namespace ProjectVQ
