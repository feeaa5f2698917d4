#pragma once

#include "game/combat/effects/ez_event.h"

/// A weapon's special attack: the steps that each phase of its button fires, and how it is aimed.
class Skill : public engine::Component {
public:
    static void Describe(engine::Type<Skill>& type);

    static void SetCastSpeed();
    /// To the hero's target, or the hero's forward without one.
    static engine::Vec3 HeroToTargetDirection();

    void MouseDown() const;
    void MouseHold() const;
    void Dragging(const engine::Vec3& dir);
    void MouseUp(const engine::Vec3& joystickDir) const;
    void CancelSkill() const { DoEvents(cancelSkillEvents); }
    void ShowSkillIndicators() const;

    ProjectVQ::EZEventList mouseHoldEvents;
    ProjectVQ::EZEventList mouseDownEvents;
    ProjectVQ::EZEventList mouseUpEvents;
    ProjectVQ::EZEventList cancelSkillEvents;
    bool hasCastAimer = false; ///< It is aimed with the stick, and shows the arrow.
    bool hasCastRange = false; ///< It shows the range ring.
    bool canMove = false;      ///< The hero may walk while aiming.
    bool cancelable = false;
    bool canRotate = false;     ///< The hero turns with the aim.
    bool holdDownSkill = false; ///< Holding the button fires the hold steps.
    bool useJoyStick = false;   ///< The button's stick lights up when pressed.
    engine::Vec3 lookDir;       ///< The last aim.

private:
    void ShowIndicators(const engine::Vec3& aim) const;
};
