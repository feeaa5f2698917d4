/*
 * Collects the skill buttons among its child nodes to look them up by type, and runs one shared
 * interact button for whatever the hero stands at. Whoever shows that button lends it an action
 * and an owner. Both stay after it hides, and the owner decides whose request may hide it. Initial
 * must run before lookups, as it fills the list they search.
 */
#include "game/ui/hud/skill_button_view_manager.h"

#include "engine/ui/graphics/image.h"
#include "game/core/data/save_data.h"
#include "game/core/startup/game_mananger.h"

using namespace engine;

ENGINE_REGISTER(SkillButtonViewManager);

void SkillButtonViewManager::Describe(Type<SkillButtonViewManager>& type)
{
    using Self = SkillButtonViewManager;
    type.Field("mainHandSkillbutton", &Self::mainHandSkillbutton);
    type.Field("offHandSkillbutton", &Self::offHandSkillbutton);
    type.Field("newHintObj", &Self::newHintObj);
    type.Field("interactButtonRoot", &Self::interactButtonRoot);
    type.Field("portalSprite", &Self::portalSprite);
    type.Field("chestSprite", &Self::chestSprite);
    type.Field("interactiveIcon", &Self::interactiveIcon);
    type.Action("Button_OnInteractButtonPressed", &Self::Button_OnInteractButtonPressed);
}

void SkillButtonViewManager::Initial()
{
    instance = this;
    // Without this, a second Initial would list each button twice.
    skillButtonViews.clear();
    for (const Ref<Node>& child : GetNode().Children()) {
        if (const Ref<SkillButton> button = child->Find<SkillButton>()) {
            skillButtonViews.push_back(button);
        }
    }
}

Ref<SkillButton> SkillButtonViewManager::GetSkillButtonView(SkillButton::SkillButtonType skillButoon) const
{
    // The first button of that type wins. A type without a button gives null, which callers must
    // expect.
    const auto button = std::ranges::find(skillButtonViews, skillButoon, &SkillButton::skillButtonType);
    return button == skillButtonViews.end() ? nullptr : *button;
}

void SkillButtonViewManager::ShowInteractButton(std::function<void()> action, InteractType interactType,
                                                Ref<Component> owner)
{
    onInteractButtonPressed = std::move(action);
    interactOwner = std::move(owner);
    interactiveIcon->SetSprite(interactType == InteractType::Portal ? portalSprite : chestSprite);
    interactButtonRoot->SetActive(true);
}

void SkillButtonViewManager::HideInteractButtonOf(const Component& owner) const
{
    // One whose owner has gone, or that never named one, may be anybody's.
    if (!interactOwner || interactOwner.Get() == &owner) {
        HideInteractButton();
    }
}

// Does nothing when no action has been given, as calling an empty std::function would throw.
void SkillButtonViewManager::Button_OnInteractButtonPressed() const
{
    // A copy, as the action may show the button again for something else.
    if (const std::function<void()> action = onInteractButtonPressed) {
        action();
    }
}

void SkillButtonViewManager::OnEnable()
{
    // The badge is optional. This runs on enabling, so equipment gained while the bar is up does
    // not light it from here; without a player it stays off.
    if (newHintObj) {
        const auto& player = ProjectVQ::GameMananger::Instance().Player;
        newHintObj->SetActive(player && !player->NewEquipment.empty());
    }
}
