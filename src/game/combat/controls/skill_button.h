#pragma once

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
class Stick;
class Text;
} // namespace engine

class Skill;

/// The on-screen button of one hand: pressed, aimed with its own stick and released, it drives that hand's item.
class SkillButton : public engine::Component {
public:
    enum class SkillButtonType { mainHand, offHand };

    static void Describe(engine::Type<SkillButton>& type);

    void SkillButtonDown();
    void SkillButtonUp();
    /// The finger enters and leaves the cancel area.
    void CancelSkill();
    void EnableSkill();

    /// Whether the hero has the mana; it also refreshes the fill.
    bool ActivationCost() const;
    void SetSkillIconFill() const;

    /// Fills the button for an item whose skill costs `cost` blocks of mana.
    void SetView(int cost, const engine::Sprite& sprite, std::string_view text, const engine::Sprite& weapon,
                 engine::Ref<Skill> skill);
    void SetViewState(bool b) const;

    SkillButtonType skillButtonType = SkillButtonType::mainHand;
    engine::Ref<engine::Image> button;
    engine::Ref<engine::Image> baseButton;
    engine::Ref<engine::Image> fill;
    engine::Ref<engine::Image> skillIcon;
    engine::Ref<engine::Image> weaponIcon;
    int activationCost = 0; ///< Blocks of 100 mana.
    engine::Ref<engine::Node> manaGroup;
    std::vector<engine::Ref<engine::Node>> manaBlocks;
    engine::Ref<engine::Text> castControlText;
    engine::Ref<engine::Node> joystickRoot;
    engine::Ref<engine::Stick> joystick;
    engine::Ref<engine::Node> cancelButton;
    bool pressedDown = false;
    engine::Ref<engine::Node> newSkillHint;
    bool cancelSkill = false; ///< The finger is over the cancel area.
    engine::Vec3 joystickDirection;
    engine::Ref<engine::Image> joystickBase;
    engine::Ref<engine::Image> joystickDot;
    engine::Color joystickEnableColor;
    engine::Ref<engine::Node> aimableBase; ///< Shown for a skill that is aimed.

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    bool IsMainHand() const { return skillButtonType == SkillButtonType::mainHand; }
    /// The main hand's skill, for the main-hand button only.
    engine::Ref<Skill> OwnSkill() const;
    void Hold(Skill& skill) const;
    void Aim(Skill& skill);
    void Cast() const;
    void ColorStick(const engine::Color& color) const;
};
