#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine

/// The potion button: a count, a cooldown after each drink, and a bar that the hero's hits fill to earn more.
class InputPotionButton : public engine::Component {
public:
    static inline engine::Ref<InputPotionButton> instance;

    static void Describe(engine::Type<InputPotionButton>& type);

    /// Refills the potions and empties both fills.
    void Init();
    /// Drinks, also with no potion left: one picked up is drunk at once.
    void UseHealPosion();
    void SetPotionText() const;

    /// Advances the drop bar by one hit.
    void UpdateDamageMultiplier(float damageMultiplier, const engine::Vec3& dropPoint);
    void DropPotion(const engine::Vec3& dropPoint);

    bool usingPotion = false;
    bool potionDrop = false; ///< A full bar spills potions.
    int maxDrop = 3;
    bool potionReady = true;
    engine::Color cooldownColor;
    engine::Color readyColor;
    engine::Ref<engine::Image> frame;
    engine::Ref<engine::Button> potionButton;

private:
    void OnWake() override { instance = this; }
    void OnUpdate() override;

    void SetReady(bool ready);
    void SetCooldown(float share);

    [[maybe_unused]] float m_posionTimer = 0; ///< The cooldown counts in `m_potionCooldown` instead.
    engine::Ref<engine::Image> m_posionImage; ///< The cooldown's fill.
    engine::Ref<engine::Image> m_dropProgressImage;
    engine::Ref<engine::Text> m_posionText;
    float m_potionCooldown = 0;     ///< From 0 to 1.
    float m_potionDropProgress = 0; ///< From 0 to 1.
};
