/*
 * Runs a portal in one of two ways, chosen by canTrigger when it is enabled. An open portal sets
 * exitEntered at once, which silences OnUpdate, and waits for a touch or the interact button. A
 * portal that is not open counts down while the hero is near and then raises OnEntered by itself.
 * Both ways end in the actions added through SetAction.
 */
#include "game/dungeon/points/exit_point.h"

#include "engine/base/text.h"
#include "engine/physics/collider.h"
#include "game/combat/characters/hero.h"
#include "game/combat/feedback/camera_controller.h"
#include "game/dungeon/dungeon_manager.h"
#include "game/ui/hud/skill_button_view_manager.h"
#include "game/ui/tutorial/on_boarding_event_sender.h"

using namespace engine;
using namespace ProjectVQ;

ENGINE_REGISTER(ExitPoint);

void ExitPoint::Describe(Type<ExitPoint>& type)
{
    type.Field("canTrigger", &ExitPoint::canTrigger);
    type.Field("triggerEventWhenEnter", &ExitPoint::triggerEventWhenEnter);
    type.Field("openShow", &ExitPoint::openShow);
    type.Field("closeShow", &ExitPoint::closeShow);
    type.Field("openButtonDistance", &ExitPoint::openButtonDistance);
    type.Field("exitTime", &ExitPoint::exitTime);
}

void ExitPoint::OnEnable()
{
    if (CameraController::instance) {
        GetNode().SetRotation(CameraController::instance->GetNode().Rotation());
    }
    // Closing such a portal later does not start a countdown, because exitEntered stays set.
    if (canTrigger) {
        exitEntered = true;
    }
}

void ExitPoint::Close()
{
    canTrigger = false;
    if (openShow) {
        openShow->SetActive(false);
    }
    if (closeShow) {
        closeShow->SetActive(true);
    }
}

void ExitPoint::OnTriggerEnter(Collider& other)
{
    if (!canTrigger || !other.GetNode().HasTag("Player")) {
        return;
    }
    if (triggerEventWhenEnter) {
        Enter();
    } else {
        // The button may outlive the portal, so its callback is guarded by IfAlive. Passing this
        // portal as the owner lets OnTriggerExit hide the button for this portal.
        SkillButtonViewManager::instance->ShowInteractButton(IfAlive(*this, [this] { OnButtonPressed(); }),
                                                             SkillButtonViewManager::InteractType::Portal, this);
    }
}

void ExitPoint::OnTriggerExit(Collider& other)
{
    if (!triggerEventWhenEnter && other.GetNode().HasTag("Player")) {
        SkillButtonViewManager::instance->HideInteractButtonOf(*this);
    }
}

void ExitPoint::OnButtonPressed()
{
    // The button goes before the check, so a press on a portal closed in the meantime still clears
    // it.
    DisableInstanceButton();
    if (!canTrigger) {
        return;
    }
    if (const Ref<Node> place = DungeonManager::instance->townInstance; place && Contains(place->Name(), "Tutorial")) {
        OnBoardingEventSender::SendEventChain({"Onboarding:TutorialPortalToTown"});
    }
    Enter();
}

void ExitPoint::Enter()
{
    // The hero enters the portal before the actions run, since an action may load another place.
    exitEntered = true;
    Hero::Instance->EnterPortal();
    OnEntered.Raise();
}

void ExitPoint::OnUpdate()
{
    if (exitEntered || !Hero::Instance) {
        return;
    }
    if (!IsNear()) {
        // Stepping out of range discards the time already run: after 2 of 3 seconds, coming back
        // starts again at 3.
        StopExitTimer();
    } else if (exitTimerStarted) {
        UpdateExitTimer();
    } else {
        StartExitTimer();
    }
}

bool ExitPoint::IsNear() const
{
    return Distance(Hero::Instance->Position(), GetNode().Position()) <= openButtonDistance;
}

void ExitPoint::StartExitTimer()
{
    if (!canTrigger) {
        exitTimer = exitTime;
        exitTimerStarted = true;
    }
}

void ExitPoint::UpdateExitTimer()
{
    if (exitEntered || canTrigger) {
        return;
    }
    exitTimer -= Time::Delta();
    if (exitTimer <= 0) {
        // Set before the actions are raised, so that the countdown fires once and OnUpdate stops
        // working from then on.
        exitEntered = true;
        StopExitTimer();
        OnEntered.Raise();
    }
}

void ExitPoint::StopExitTimer()
{
    exitTimerStarted = false;
    DisableInstanceButton();
}

void ExitPoint::DisableInstanceButton()
{
    SkillButtonViewManager::instance->HideInteractButton();
}
