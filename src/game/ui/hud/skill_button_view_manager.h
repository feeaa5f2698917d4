#pragma once

#include "game/combat/controls/skill_button.h"
#include "game/core/framework.h"

/// The bar of the two skill buttons, and the context button that opens a chest or takes a portal.
class SkillButtonViewManager : public UIRoot {
public:
    enum class InteractType { Chest, Portal };

    static inline engine::Ref<SkillButtonViewManager> instance;

    static void Describe(engine::Type<SkillButtonViewManager>& type);

    void Initial() override;

    engine::Ref<SkillButton> GetSkillButtonView(SkillButton::SkillButtonType skillButoon) const;

    /// The action is kept after the button hides, so it must not hold on to what may be destroyed. `owner` is what
    /// offers it, such as a portal or a chest.
    void ShowInteractButton(std::function<void()> action, InteractType interactType,
                            engine::Ref<engine::Component> owner = {});
    void HideInteractButton() const { interactButtonRoot->SetActive(false); }
    /// Hides it only while it is `owner`'s, so that the hero leaving one chest or exit does not take the button from
    /// another that it stands on.
    void HideInteractButtonOf(const engine::Component& owner) const;
    void Button_OnInteractButtonPressed() const;

    engine::Ref<SkillButton> mainHandSkillbutton;
    engine::Ref<SkillButton> offHandSkillbutton;
    engine::Ref<engine::Node> newHintObj; ///< The badge for new equipment.
    engine::Ref<engine::Node> interactButtonRoot;

private:
    void OnEnable() override;

    engine::Sprite portalSprite;
    engine::Sprite chestSprite;
    engine::Ref<engine::Image> interactiveIcon;
    std::function<void()> onInteractButtonPressed;
    engine::Ref<engine::Component> interactOwner;
    std::vector<engine::Ref<SkillButton>> skillButtonViews;
};
