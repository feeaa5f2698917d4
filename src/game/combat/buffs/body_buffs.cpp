/*
 * Builds and runs the buffs that pause a fighter, widen it or change its avoidance priority. Each
 * asset's CreateInstance makes an instance for one pair of units, and the instance copies the
 * asset's setting when it is constructed. OnActive then applies the effect and OnDeactive takes it
 * back. The pause and the priority buff remember the object they found on activation, while the
 * collider buff looks its character up again on each call.
 */
#include "game/combat/buffs/body_buffs.h"

#include "engine/navigation/nav_agent.h"
#include "game/combat/characters/character.h"

using namespace engine;

namespace ProjectVQ::Buff {
namespace {

// Empty when the unit has no actor or no Character is found from the actor's node, so callers must
// test the result.
Ref<Character> CharacterOf(const Unit& unit)
{
    const Ref<Actor> actor = ActorOf(unit);
    return actor ? actor->GetNode().FindInChildren<Character>() : nullptr;
}

} // namespace

ENGINE_REGISTER(Buff_Pause);
ENGINE_REGISTER(Buff_AddColliderSize);
ENGINE_REGISTER(Buff_AddNavAgentPority);

void Buff_Pause::Describe(Type<Buff_Pause>& type)
{
    type.Extends<BuffBase>();
    type.Field("statusEffect", &Buff_Pause::m_statusEffect);
}

std::shared_ptr<BuffInstanceBase> Buff_Pause::CreateInstance(Unit from, Unit target) const
{
    return std::make_shared<BuffInstance_Pause>(*this, std::move(from), std::move(target));
}

BuffInstance_Pause::BuffInstance_Pause(const Buff_Pause& asset, Unit from, Unit target)
    : BuffInstanceBase(asset, std::move(from), std::move(target)), m_statusEffect(asset.m_statusEffect)
{
}

void BuffInstance_Pause::OnActive()
{
    m_targetCharacter = CharacterOf(m_target);
    if (m_targetCharacter) {
        m_targetCharacter->Pause();
        // The giver has to be bound to this character's status effects before it can give
        // anything; until then it is default-constructed.
        m_giver = StatusGiver(m_targetCharacter->GetStatusEffect());
        m_giver.Give(m_statusEffect);
    }
}

void BuffInstance_Pause::OnDeactive()
{
    // Pauses can overlap. The character resumes only when the target has no BuffInstance_Pause
    // left, so that the end of one pause does not cut another short.
    if (m_targetCharacter && !Have<BuffInstance_Pause>(m_target)) {
        m_targetCharacter->Resume();
    }
    // Also runs when activation found no character, with the giver still in its default state.
    m_giver.Remove(m_statusEffect);
}

void Buff_AddColliderSize::Describe(Type<Buff_AddColliderSize>& type)
{
    type.Extends<BuffBase>();
    type.Field("addSize", &Buff_AddColliderSize::m_addSize);
}

std::shared_ptr<BuffInstanceBase> Buff_AddColliderSize::CreateInstance(Unit from, Unit target) const
{
    return std::make_shared<BuffInstance_AddColliderSize>(*this, std::move(from), std::move(target));
}

BuffInstance_AddColliderSize::BuffInstance_AddColliderSize(const Buff_AddColliderSize& asset, Unit from, Unit target)
    : BuffInstanceBase(asset, std::move(from), std::move(target)), m_add(asset.m_addSize)
{
}

// Takes a negative value to undo an earlier widening. A target without a character is left alone.
void BuffInstance_AddColliderSize::Widen(float metres) const
{
    if (const Ref<Character> character = CharacterOf(m_target)) {
        character->AddCollisionSize(metres);
    }
}

void Buff_AddNavAgentPority::Describe(Type<Buff_AddNavAgentPority>& type)
{
    type.Extends<BuffBase>();
    type.Field("add", &Buff_AddNavAgentPority::m_add);
}

std::shared_ptr<BuffInstanceBase> Buff_AddNavAgentPority::CreateInstance(Unit from, Unit target) const
{
    return std::make_shared<BuffInstance_AddNavAgentPority>(*this, std::move(from), std::move(target));
}

BuffInstance_AddNavAgentPority::BuffInstance_AddNavAgentPority(const Buff_AddNavAgentPority& asset, Unit from,
                                                               Unit target)
    : BuffInstanceBase(asset, std::move(from), std::move(target)), m_add(asset.m_add)
{
}

void BuffInstance_AddNavAgentPority::OnActive()
{
    if (const Ref<Actor> actor = ActorOf(m_target)) {
        // Kept for the whole buff, so that deactivation adjusts the same agent. Without an actor
        // it stays empty and AddPriority does nothing.
        m_agent = actor->GetNode().Find<NavAgent>();
    }
    AddPriority(m_add);
}

void BuffInstance_AddNavAgentPority::AddPriority(int add) const
{
    if (m_agent) {
        // The result never drops below 1: a priority of 50 with -60 added becomes 1, not -10.
        m_agent->SetAvoidancePriority(std::max(m_agent->AvoidancePriority() + add, 1));
    }
}

} // namespace ProjectVQ::Buff
