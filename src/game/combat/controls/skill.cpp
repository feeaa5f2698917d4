/*
 * Turns the phases of a button press into event steps, hero movement and aiming. SkillButton calls
 * these methods: MouseDown and MouseHold prepare the spell, Dragging follows the stick, and
 * MouseUp turns the hero and fires the release steps. They act on the one Hero instance and the
 * shared indicators, so the hero must exist. Dragging takes steering away from InputController,
 * and the button gives it back on release.
 */
#include "game/combat/controls/skill.h"

#include "engine/animation/animator.h"
#include "game/combat/ai/ai_variable_bool.h"
#include "game/combat/characters/hero.h"
#include "game/combat/controls/input_controller.h"
#include "game/combat/controls/skill_indicator_view_handler.h"

using namespace engine;
using ProjectVQ::Hero;

namespace {

constexpr float kSpeedPerTenCastSpeed = 0.25F;
constexpr float kAimingTurnRate = 20;   ///< Radians a second.
constexpr float kReleaseTurnRate = 100; ///< Radians a second: one frame of it turns the hero right round.
constexpr float kDeliberateTilt = 0.5F; ///< A stick released with less aims at the target instead.

void Prepare(const ProjectVQ::EZEventList& steps)
{
    // Set before the steps run, because SkillButton reads this flag to avoid beginning a
    // preparation twice.
    Hero::Instance->characterBool->spellPrepPoint = true;
    DoEvents(steps);
}

} // namespace

ENGINE_REGISTER(Skill);

void Skill::Describe(Type<Skill>& type)
{
    type.Field("mouseHoldEvents", &Skill::mouseHoldEvents);
    type.Field("mouseDownEvents", &Skill::mouseDownEvents);
    type.Field("mouseUpEvents", &Skill::mouseUpEvents);
    type.Field("cancelSkillEvents", &Skill::cancelSkillEvents);
    type.Field("hasCastAimer", &Skill::hasCastAimer);
    type.Field("hasCastRange", &Skill::hasCastRange);
    type.Field("canMove", &Skill::canMove);
    type.Field("cancelable", &Skill::cancelable);
    type.Field("canRotate", &Skill::canRotate);
    type.Field("holdDownSkill", &Skill::holdDownSkill);
    type.Field("useJoyStick", &Skill::useJoyStick);
}

void Skill::SetCastSpeed()
{
    const auto castSpeed = static_cast<float>(Hero::Instance->GetValueFromCombatUnit(Const::CastSpeed));
    // Ten points of cast speed add a quarter to the animation's rate: 20 gives 1 + 2 * 0.25 = 1.5.
    Hero::Instance->animator->SetFloat(ProjectVQ::Character::anim_CastSpeed,
                                       1 + castSpeed / 10 * kSpeedPerTenCastSpeed);
}

Vec3 Skill::HeroToTargetDirection()
{
    const Hero& hero = *Hero::Instance;
    // With a target the result is as long as the distance to it, so treat it as a direction only.
    return hero.target ? hero.target->Position() - hero.Position() : hero.GetNode().Forward();
}

void Skill::MouseDown() const
{
    if (!mouseDownEvents.empty()) {
        SetCastSpeed();
        Prepare(mouseDownEvents);
    }
}

void Skill::MouseHold() const
{
    SetCastSpeed();
    // Unlike MouseDown, this marks the spell as prepared even if the list of steps is empty.
    if (holdDownSkill) {
        Prepare(mouseHoldEvents);
    }
}

void Skill::Dragging(const Vec3& dir)
{
    SetCastSpeed();
    if (hasCastAimer) {
        lookDir = dir;
    }
    ShowIndicators(dir);
    if (canMove) {
        // Otherwise InputController would go on sending its own stick and keys to the hero, or
        // MouseUp while they rest.
        InputController::instance->ignore = true;
        Hero::Instance->DraggingDuringSkill(dir);
    }
    if (canRotate) {
        Hero::Instance->RotateToward(dir, kAimingTurnRate);
    }
}

void Skill::MouseUp(const Vec3& joystickDir) const
{
    SetCastSpeed();
    // A tilt of 0.3 moves the arrow while aiming, yet on release the hero turns to the target.
    // With no target either, the hero keeps its facing.
    if (hasCastAimer && Length(joystickDir) > kDeliberateTilt) {
        Hero::Instance->RotateToward(lookDir, kReleaseTurnRate);
    } else if (hasCastAimer && Hero::Instance->target) {
        Hero::Instance->RotateToward(HeroToTargetDirection(), kReleaseTurnRate);
    }
    DoEvents(mouseUpEvents);
}

void Skill::ShowSkillIndicators() const
{
    ShowIndicators(Hero::Instance->GetNode().Forward());
}

void Skill::ShowIndicators(const Vec3& aim) const
{
    const SkillIndicatorViewHandler& indicators = *SkillIndicatorViewHandler::instance;
    indicators.GetNode().SetPosition(Hero::Instance->Position());
    if (hasCastAimer) {
        indicators.skillAimIndicator->SetActive(true);
        indicators.skillAimIndicator->Face(aim);
    }
    if (hasCastRange) {
        indicators.skillRangeIndicator->SetActive(true);
    }
}
