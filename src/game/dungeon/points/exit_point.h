#pragma once

#include "engine/scene/component.h"

/// A portal: from a floor to the next, or from a won level or the tutorial to town. The hero uses it by the interact
/// button or by touch; one that starts without `canTrigger` fires by itself once the hero has been near for a while.
class ExitPoint : public engine::Component {
public:
    static void Describe(engine::Type<ExitPoint>& type);

    /// Adds to the actions that it has.
    void SetAction(std::function<void()> action) { OnEntered.Add(std::move(action)); }
    void Close();
    void OnButtonPressed();

    bool IsNear() const;
    void StartExitTimer();
    void UpdateExitTimer();
    void StopExitTimer();
    static void DisableInstanceButton();
    /// The button does not depend on what the hero is doing.
    void EnableInstanceButtonWithCharacterState() {}

    engine::Event<> OnEntered;
    bool canTrigger = true;

private:
    void OnEnable() override;
    void OnUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void Enter();

    bool triggerEventWhenEnter = false; ///< A touch uses it, without the button.
    engine::Ref<engine::Node> openShow;
    engine::Ref<engine::Node> closeShow;
    float openButtonDistance = 999; ///< Metres within which the countdown runs.
    float exitTime = 3;             ///< Seconds of the countdown.
    float exitTimer = 0;
    bool exitTimerStarted = false;
    bool exitEntered = false; ///< There is no countdown, or it is over.
};
