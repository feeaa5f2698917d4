/*
 * Drives one on-screen skill button from press to release for the weapon in the main or off hand.
 * A press shows the indicators and starts the skill if the mana suffices, OnUpdate holds and aims
 * it while the pointer stays down, and the release either casts or cancels. Three things carry
 * state between these steps: pressedDown, cancelSkill and the last joystickDirection. Only the
 * main hand works through a Skill; the off hand's weapon is asked to prepare its spell on release.
 * The hero must exist before a press arrives.
 */
#include "game/combat/controls/skill_button.h"

#include "engine/input/input.h"
#include "engine/ui/controls/stick.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/combat/ai/ai_variable_bool.h"
#include "game/combat/characters/hero.h"
#include "game/combat/controls/input_controller.h"
#include "game/combat/controls/skill.h"
#include "game/combat/controls/skill_indicator_view_handler.h"
#include "game/combat/items/weapon.h"
#include "game/ui/toasts/hint_view.h"

using namespace engine;
using ProjectVQ::Hero;

namespace {

constexpr float kAimingTilt = 0.2F; ///< A stick tilted no more than this is only being held.
constexpr Color kUnaffordable{0.5F, 0.5F, 0.5F};

SkillIndicatorViewHandler& Indicators()
{
    return *SkillIndicatorViewHandler::instance;
}

// Skill raises this flag when it starts its down or hold steps.
bool IsPreparingSpell()
{
    return Hero::Instance->characterBool->spellPrepPoint;
}

void Show(const Ref<Node>& optionalNode, bool shown)
{
    if (optionalNode) {
        optionalNode->SetActive(shown);
    }
}

} // namespace

ENGINE_REGISTER(SkillButton);

void SkillButton::Describe(Type<SkillButton>& type)
{
    type.Field("skillButtonType", &SkillButton::skillButtonType);
    type.Field("button", &SkillButton::button);
    type.Field("baseButton", &SkillButton::baseButton);
    type.Field("fill", &SkillButton::fill);
    type.Field("skillIcon", &SkillButton::skillIcon);
    type.Field("weaponIcon", &SkillButton::weaponIcon);
    type.Field("manaGroup", &SkillButton::manaGroup);
    type.Field("manaBlocks", &SkillButton::manaBlocks);
    type.Field("castControlText", &SkillButton::castControlText);
    type.Field("joystickRoot", &SkillButton::joystickRoot);
    type.Field("joystick", &SkillButton::joystick);
    type.Field("cancelButton", &SkillButton::cancelButton);
    type.Field("newSkillHint", &SkillButton::newSkillHint);
    type.Field("joystickBase", &SkillButton::joystickBase);
    type.Field("joystickDot", &SkillButton::joystickDot);
    type.Field("joystickEnableColor", &SkillButton::joystickEnableColor);
    type.Field("aimableBase", &SkillButton::aimableBase);
    type.Action("SkillButtonDown", &SkillButton::SkillButtonDown);
    type.Action("SkillButtonUp", &SkillButton::SkillButtonUp);
    type.Action("CancelSkill", &SkillButton::CancelSkill);
    type.Action("EnableSkill", &SkillButton::EnableSkill);
}

void SkillButton::SkillButtonDown()
{
    pressedDown = true;
    // Forgets the aim of the last press, so a tap without a drag has zero tilt and Skill::MouseUp
    // falls back to the target.
    joystickDirection = {};
    Hero::Instance->characterBool->isMouseUp = false;
    const Ref<Skill> skill = OwnSkill();
    if (skill) {
        skill->ShowSkillIndicators();
    }
    const bool affordable = ActivationCost();
    // Leaves before EnableSkill, so a spell already in preparation keeps its cancel state and
    // indicator colour.
    if (!affordable && IsPreparingSpell()) {
        return;
    }
    EnableSkill();
    if (skill && skill->useJoyStick) {
        ColorStick(joystickEnableColor);
    }
    if (skill && affordable) {
        skill->MouseDown();
    }
}

void SkillButton::SkillButtonUp()
{
    InputController::instance->ignore = false;
    pressedDown = false;
    Hero::Instance->characterBool->isMouseUp = true;
    Show(newSkillHint, false);
    Show(cancelButton, false);
    // Fully transparent: the stick's art stays unseen until a press on a skill with useJoyStick
    // colours it again.
    ColorStick(kWhite.WithAlpha(0));
    Indicators().DisableAllIndicators();
    // The flag is not cleared here; a cancel stands until EnableSkill runs, normally at the next
    // press.
    if (!cancelSkill) {
        Cast();
    } else if (const Ref<Weapon> weapon = Hero::Instance->mainHand; weapon && weapon->skill) {
        weapon->skill->CancelSkill();
    }
}

void SkillButton::CancelSkill()
{
    cancelSkill = true;
    Indicators().SetToCancelColor();
}

void SkillButton::EnableSkill()
{
    cancelSkill = false;
    Indicators().SetToAvailableColor();
}

// Besides answering, this repaints the icon's fill, so calling it each frame keeps the fill in
// step with the mana. It answers false while the game is not playing or there is no hero. Mana
// equal to the price is enough.
bool SkillButton::ActivationCost() const
{
    if (!GameManager::Instance().IsPlaying() || !Hero::Instance) {
        return false;
    }
    SetSkillIconFill();
    return Hero::Instance->GetValueFromCombatUnit(Const::Mana) >= activationCost * Weapon::kManaPerCost;
}

void SkillButton::SetSkillIconFill() const
{
    const auto mana = static_cast<float>(Hero::Instance->GetValueFromCombatUnit(Const::Mana));
    // Half the price in mana fills half the icon. A free skill shows full, which also avoids
    // dividing by zero.
    fill->SetFillAmount(activationCost > 0 ? mana / static_cast<float>(activationCost * Weapon::kManaPerCost) : 1);
}

void SkillButton::SetView(int cost, const Sprite& sprite, std::string_view text, const Sprite& weapon, Ref<Skill> skill)
{
    activationCost = cost;
    weaponIcon->SetSprite(weapon);
    weaponIcon->GetNode().SetActive(true);
    fill->SetSprite(sprite);
    skillIcon->SetSprite(sprite);
    castControlText->SetText(text);
    for (int block = 0; block < Count(manaBlocks); ++block) {
        // A cost of 2 shows blocks 0 and 1 and hides the rest.
        manaBlocks[block]->SetActive(block < cost);
    }
    joystickRoot->SetActive(true);
    if (!aimableBase) {
        Log::Warning("Can't find aimableBase :{}", GetNode().Name());
        return;
    }
    if (!skill) {
        Log::Info("Can't find skill :{}", GetNode().Name());
    }
    aimableBase->SetActive(skill && skill->hasCastAimer);
}

void SkillButton::SetViewState(bool b) const
{
    // The face and rim go too, so that a hand with nothing in it leaves no empty button on the screen.
    for (Node* part : {&button->GetNode(), &baseButton->GetNode(), &castControlText->GetNode(), &skillIcon->GetNode(),
                       &*manaGroup, &weaponIcon->GetNode(), &*joystickRoot}) {
        part->SetActive(b);
    }
}

void SkillButton::OnEnable()
{
    // The stick comes back only if the weapon icon's own switch is on, which SetView and
    // SetViewState set, so an empty hand does not regain a stick.
    joystickRoot->SetActive(weaponIcon->GetNode().IsActiveSelf());
}

void SkillButton::OnDisable()
{
    joystickRoot->SetActive(false);
}

void SkillButton::OnUpdate()
{
    const Ref<Hero> hero = Hero::Instance;
    if (!hero || !(IsMainHand() ? hero->mainHand : hero->offHand)) {
        return;
    }
    // Death ends the press just as lifting the finger does, which hides the indicators and returns
    // steering. It also clears pressedDown, so the hold below is skipped in the same frame.
    if (pressedDown && hero->GetStatus() == Hero::Status::dead) {
        SkillButtonUp();
    }
    if (const Ref<Skill> skill = OwnSkill(); skill && pressedDown && Input::IsPointerHeld()) {
        Hold(*skill);
        Aim(*skill);
    }
    const Color tint = ActivationCost() ? kWhite : kUnaffordable;
    button->SetColor(tint);
    baseButton->SetColor(tint);
}

Ref<Skill> SkillButton::OwnSkill() const
{
    // The off hand gets null, so the callers' skill steps fall away for it.
    const Ref<Weapon> weapon = Hero::Instance->mainHand;
    return IsMainHand() && weapon ? weapon->skill : nullptr;
}

void SkillButton::Hold(Skill& skill) const
{
    const auto mayBegin = [this] { return ActivationCost() && !IsPreparingSpell(); };
    if (mayBegin()) {
        skill.MouseHold();
    }
    // Asked anew because MouseHold may just have set the preparation flag, and then the down steps
    // must not follow. Since this runs each frame, a press made without enough mana begins once
    // the mana has come back.
    if (mayBegin()) {
        skill.MouseDown();
    }
}

void SkillButton::Aim(Skill& skill)
{
    // Stored even below the aiming tilt, so Cast passes on the last direction seen while the
    // pointer was held. A tilt of 0.1 leaves the arrow where it was; 0.3 moves it and may bring up
    // the cancel button.
    joystickDirection = WorldDirectionOf(*joystick);
    if (Length(joystickDirection) > kAimingTilt) {
        skill.Dragging(joystickDirection);
        Show(cancelButton, skill.cancelable);
    }
    // Too little mana borrows the cancel colour without setting cancelSkill, so the indicator
    // recovers by itself when mana returns. After a real cancel neither branch applies, and the
    // cancel colour stays.
    if (skill.hasCastAimer && !ActivationCost()) {
        Indicators().SetToCancelColor();
    } else if (skill.hasCastAimer && !cancelSkill) {
        Indicators().SetToAvailableColor();
    }
}

void SkillButton::Cast() const
{
    // Without the mana only the hint plays for the main hand, and the skill's release steps do not
    // fire.
    if (!ActivationCost()) {
        HintView::instance->PlayHint("HintView_NotEnoughMana");
    } else if (const Ref<Skill> skill = OwnSkill()) {
        skill->MouseUp(joystickDirection);
    }
    if (const Ref<Weapon> orb = Hero::Instance->offHand; orb && !IsMainHand()) {
        orb->PrepSpell();
    }
}

void SkillButton::ColorStick(const Color& color) const
{
    joystickBase->SetColor(color);
    joystickDot->SetColor(color);
}
