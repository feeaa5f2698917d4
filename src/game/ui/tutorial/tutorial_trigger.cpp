/*
 * Turns the hero's contact with colliders in the level into tutorial steps. One trigger reports
 * the first arrival and can show the hold-to-cast hint; the other starts the cast step and
 * switches itself off. Both ignore colliders whose node lacks the "Player" tag.
 */
#include "game/ui/tutorial/tutorial_trigger.h"

#include "engine/physics/collider.h"
#include "game/ui/tutorial/on_boarding_event_sender.h"
#include "game/ui/tutorial/tutorial_manager.h"

#include <fmt/format.h>

using namespace engine;

ENGINE_REGISTER(TutorialTrigger);
ENGINE_REGISTER(TutorialTrigger_CastSkillTutorial);

namespace {

bool IsHero(const Collider& other)
{
    return other.GetNode().HasTag("Player");
}

} // namespace

void TutorialTrigger::Describe(Type<TutorialTrigger>& type)
{
    type.Field("eventName", &TutorialTrigger::eventName);
    type.Field("isGATracker", &TutorialTrigger::isGATracker);
    type.Field("tutorial_HoldToCastSpell", &TutorialTrigger::tutorial_HoldToCastSpell);
}

void TutorialTrigger::OnTriggerEnter(Collider& other)
{
    // The hint is covered by this guard too: a second visit neither reports nor shows it, while
    // each exit still hides it.
    if (triggered || !IsHero(other)) {
        return;
    }
    triggered = true;
    if (isGATracker) {
        OnBoardingEventSender::SendEventChain({fmt::format("Onboarding:{}", eventName)});
    }
    if (tutorial_HoldToCastSpell) {
        TutorialManager::instance->SetHoldToCastSpellTutorial(true);
    }
}

void TutorialTrigger::OnTriggerExit(Collider& other)
{
    if (tutorial_HoldToCastSpell && IsHero(other)) {
        TutorialManager::instance->SetHoldToCastSpellTutorial(false);
    }
}

void TutorialTrigger_CastSkillTutorial::OnTriggerEnter(Collider& other)
{
    if (!IsHero(other)) {
        return;
    }
    TutorialManager::instance->StartCastTutorial();
    // Switching off the node is what keeps this trigger from starting the step again.
    GetNode().SetActive(false);
}
