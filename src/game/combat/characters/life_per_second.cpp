/*
 * Restores HP to a fighter on a repeating timer and shows the gain as a number at its position; it
 * needs a Character on the same node, fetched on waking.
 */
#include "game/combat/characters/life_per_second.h"

#include "game/combat/characters/character.h"
#include "game/combat/feedback/combat_feedback_manager.h"

namespace ProjectVQ {

ENGINE_REGISTER(LifePerSecond);

void LifePerSecond::OnWake()
{
    character = GetNode().Get<Character>();
}

void LifePerSecond::OnStart()
{
    constexpr float kInterval = 3;
    CallEvery(0, kInterval, [this] { HealPerSecond(); });
}

void LifePerSecond::HealPerSecond()
{
    // The whole stat is added at each heal, so a regeneration of 6 gives 6 HP every three seconds,
    // or 2 a second.
    const int amount = character->GetValueFromCombatUnit(Const::LifeRegeneration);
    if (amount <= 0 || character->IsFallen()) {
        return;
    }
    const CombatUnit& unit = *character->GetCombatUnit();
    if (unit.GetValue(Const::HP) >= unit.GetValue(Const::MaxHP)) {
        return;
    }
    unit.Base(Const::HP).Add(amount);
    if (CombatFeedbackManager::Instance) {
        CombatFeedbackManager::Instance->CreateHealNumber(static_cast<float>(amount), character->Position(), GetNode());
    }
}

} // namespace ProjectVQ
