#pragma once

#include "engine/scene/component.h"

#include <string>

/// A place in the tutorial level that reports the hero's first arrival, and can show the hold-to-cast hint while the
/// hero stands in it.
class TutorialTrigger : public engine::Component {
public:
    static void Describe(engine::Type<TutorialTrigger>& type);

    std::string eventName; ///< Reported with "Onboarding:" in front.
    bool isGATracker = true;
    bool tutorial_HoldToCastSpell = false;

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    bool triggered = false; ///< Until the level is loaded again.
};

/// Where the hero learns to cast: entering it starts that step, once.
class TutorialTrigger_CastSkillTutorial : public engine::Component {
private:
    void OnTriggerEnter(engine::Collider& other) override;
};
