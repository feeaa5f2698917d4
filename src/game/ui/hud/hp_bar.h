#pragma once

#include "game/core/framework.h"
#include "game/core/ui/track_character_ui_base.h"

namespace engine {
class Image;
class Rect;
class Text;
} // namespace engine

/// The bar that floats over a fighter: health with a trail of the latest hurt, shield, and for the hero mana.
class HPBar : public Pellorin::GameCore::UI::TrackCharacterUIBase {
public:
    static void Describe(engine::Type<HPBar>& type);

    /// Binds the bar for good. Until then nothing below does anything.
    void SetActor(engine::Ref<Actor> actor);

    void OnHPValueChanged(int cur) const;
    void OnShieldChanged(int cur) const;
    /// Previews the health that a potion is healing to.
    void SetHeal(int cur) const;
    void SetMana(int cur);

    void ShowGetGold(int amount) { ShowHint(m_goldHint, fmt::format("+{}", amount)); }
    void ShowAddTime(int amount) { ShowHint(m_timerHint, fmt::format("+{}s", amount)); }

    void SetVisible(bool b) const;
    void SetToElite();

    void SetManaBarColor(const engine::Color& colour) const;
    engine::Color GetCurrentManaBarColor() const;
    float GetHurtFill() const;
    void SetHurtFill(float f) const;

    engine::Ref<engine::Node> eliteStatsBar;
    engine::Ref<engine::Image> eliteIconImage;

private:
    void OnUpdate() override;
    void OnDisable() override;

    void SetManaBarBase(int maxMana);
    void SetHPBarBase(int maxHP);
    /// Shows the ticks between so many segments, making more when `made` has too few.
    void ShowTicks(std::vector<engine::Ref<engine::Node>>& made, engine::Ref<engine::Node> parent, int segments) const;
    void Fill(const engine::Ref<engine::Image>& image, int amount, std::string_view maximumTag) const;
    void FlashAtNextSegment(float fill);
    void ShowHint(engine::Ref<engine::Node> hint, const std::string& text);

    engine::Ref<engine::Node> m_hpBarContainer;
    engine::Ref<engine::Node> m_ShieldBarContainer;
    engine::Ref<engine::Image> m_hpImage;
    engine::Ref<engine::Image> m_hurtImage;
    engine::Ref<engine::Image> m_manaImage;
    engine::Ref<engine::Image> m_shieldImage;
    engine::Ref<engine::Image> m_healingImage;
    engine::Ref<engine::Text> m_hpText;
    engine::Ref<engine::Node> m_goldHint;
    engine::Ref<engine::Node> m_timerHint;
    engine::Ref<engine::Node> separatorPrefab;
    engine::Ref<engine::Rect> m_manaBase;
    engine::Ref<engine::Rect> m_hpBase;
    engine::Ref<engine::Node> m_manaSeparatorParent;
    engine::Ref<engine::Node> m_hpSeparatorParent;

    engine::Ref<Actor> m_actor;
    std::shared_ptr<CombatUnit> currentCombatUnit;
    std::vector<engine::Ref<engine::Node>> m_numbers; ///< Figures that float off the bar, gone when it hides.
    std::vector<engine::Ref<engine::Node>> m_cloneHPSeparator;
    std::vector<engine::Ref<engine::Node>> m_cloneManaSeparator;
    int lastMaxHPValue = -1;
    int lastMaxManaValue = -1;
    engine::Color manaBaseColor{0, 0, 1, 1};
    int m_lastFlashIndex = 1; ///< The segment whose filling flashes next.
    float m_lastManaFill = 0;
    bool m_isFlashing = false;
};

/// The hero's health in figures.
class HeroHPText : public Pellorin::GameCore::UI::TrackCharacterUIBase {
public:
    static inline engine::Ref<HeroHPText> Instance;

    static void Describe(engine::Type<HeroHPText>& type);

    void UpdateHPText() const;

private:
    void OnWake() override;

    engine::Ref<engine::Text> m_hpText;
};
