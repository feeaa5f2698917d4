#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer/pointer_handler.h"
#include "game/core/data/rune_data.h"

namespace engine {
class Image;
class Text;
class Sprite;
} // namespace engine

class ButtonView;

namespace ProjectVQ::UI {

/// "999", "2K", "1M": whole thousands and millions, cut toward zero.
std::string ShortPriceText(int price);
/// The amount that a counting line moves toward its target in one frame: at least one whole step, never past it.
int CountingStep(int now, int target, float frameSeconds);
/// The text of an ability's line: its value marked in colour, or a mark of the unknown without one, and its range when
/// it has one.
std::string DescribeAbility(const Data::AbilityData& ability, std::optional<int> value);

/// One cell of a rune widget.
class InventoryUI_Rune_AbilityCard : public engine::Component {
public:
    static void Describe(engine::Type<InventoryUI_Rune_AbilityCard>& type);

    void SetIcon(const engine::Sprite& sprite);
    /// Shown after a "+"; an empty text shows nothing.
    void SetText(std::string_view text);
    void SetTextColor(const engine::Color& color);
    void SetColor(const engine::Color& color);
    void SetRaycastable(bool enable);
    void SetHighlightFrame(bool enable);
    void TurnOffHighlightFrame() { SetHighlightFrame(false); }
    void TurnOffUpgradeVisual();
    /// Brightens its icon, then dims it again, in real time.
    void Blink();
    void PlayUpgradeVisual();

    void Blink_SetImageColor(const engine::Color& color);
    engine::Color Blink_GetImageColor() const;

private:
    engine::Ref<engine::Image> m_iconImage;
    engine::Ref<engine::Image> m_panelImage;
    engine::Ref<engine::Text> m_valueText;
    engine::Ref<engine::Image> m_raycastTarget;
    engine::Ref<engine::Node> m_highlightFrame;
    engine::Ref<engine::Node> m_upgradeVisual;
};

/// A rune that the player can tap, hold and drag. It follows its slot while it is not dragged.
class InventoryUI_Rune : public engine::Component, public engine::PointerHandler, public engine::DragHandler {
public:
    using Handler = engine::Event<engine::Ref<InventoryUI_Rune>>;

    static constexpr float kLongPressSeconds = 0.5F;

    static void Describe(engine::Type<InventoryUI_Rune>& type);

    void SetUp(std::shared_ptr<Data::RuneData> runeData);
    int Length() const { return engine::Count(m_abilityCards); }
    /// The cells that this template draws.
    std::vector<Data::CoordinateData> GetCoordinates() const;
    /// Whether a card lies within reach of a point of the screen.
    bool IsOverlapping(engine::Vec3 position) const;
    void SetRaycastable(bool enable);
    engine::Ref<InventoryUI_Rune_AbilityCard> GetAbilityCardUI(const Data::AbilityInstance& cell) const;
    engine::Ref<InventoryUI_Rune_AbilityCard> GetAbilityCardUI(int index) const;
    void DisableAllAbilityCardHighlightFrame() const;
    void EnableNewHint(bool enable) const;
    bool IsDragging() const { return m_isDraging; }

    std::shared_ptr<Data::RuneData> ReferenceRune;
    engine::Ref<engine::Node> root; ///< The slot that it follows.
    bool lockDrag = false;

    Handler OnPressDown;
    Handler OnLongPress;
    Handler OnDraging;
    Handler OnRelease;
    Handler OnSingleTap;

private:
    void OnUpdate() override;
    void OnBeginDrag(const engine::Pointer& pointer) override;
    void OnDrag(const engine::Pointer& pointer) override;
    void OnPointerDown(const engine::Pointer& pointer) override;
    void OnPointerUp(const engine::Pointer& pointer) override;

    engine::Ref<InventoryUI_Rune> Self() { return engine::RefTo<InventoryUI_Rune>(*this); }
    /// The pointer in the space of the widget's parent.
    std::optional<engine::Vec2> PointerInParent(const engine::Pointer& pointer) const;

    std::vector<engine::Ref<InventoryUI_Rune_AbilityCard>> m_abilityCards;
    int m_shapeDataID = 0;
    engine::Ref<engine::Text> m_levelText;
    engine::Ref<engine::Node> m_newHint;
    engine::Ref<engine::Image> m_image;
    bool m_isDraging = false;
    float m_timer = -1; ///< The hold so far, or -1.
    engine::Vec2 dragOffset{};
};

/// A cell of the bag or of the hero's grid. A locked one can be bought.
class InventoryUI_Slot : public engine::Component {
public:
    static void Describe(engine::Type<InventoryUI_Slot>& type);

    bool IsHighlighting() const;
    bool IsLocked() const;
    void EnableHightlight(bool enable) const;
    void EnableLock(bool enable) const;
    void EnableSelectFrame(bool enable) const;
    void RefreshPriceText() const;
    /// Only while it is locked.
    void Button_Unlock();

    int price = 0;
    engine::Event<engine::Ref<InventoryUI_Slot>> OnUnlockPressed;

private:
    void OnEnable() override { RefreshPriceText(); }

    engine::Ref<engine::Node> m_highlightObj;
    engine::Ref<engine::Node> m_lockObj;
    engine::Ref<engine::Text> m_priceText;
    engine::Ref<engine::Node> m_selectFrame;
};

/// A stat that runes and the rest add to, shown as the part above the hero's own value.
class InventoryUI_StatsObject : public engine::Component {
public:
    static void Describe(engine::Type<InventoryUI_StatsObject>& type);

    void SetUp(const engine::Sprite& icon, std::string_view name);
    void UpdateValue(int now, float minusTo, std::string_view suffix);

private:
    engine::Ref<engine::Image> m_iconImage;
    engine::Ref<engine::Text> m_nameText;
    engine::Ref<engine::Text> m_valueText;
    std::string en = "en";
    std::string addSign = "+";
};

/// One ability of a rune, or of an item, with its value or its range.
class InventoryUI_AbilityDesc_AbilityDetail : public engine::Component {
public:
    static void Describe(engine::Type<InventoryUI_AbilityDesc_AbilityDetail>& type);

    void SetUp(const Data::AbilityInstance& cell);
    /// Without a roll: the value reads as unknown.
    void SetUp(const Data::AbilityData& ability);

private:
    void ShowCommon(const Data::AbilityData& ability, const std::string& description, int level);

    engine::Ref<engine::Image> m_iconImage;
    engine::Ref<engine::Text> m_descText;
    engine::Ref<engine::Text> m_abilityNameText;
    engine::Ref<engine::Image> m_frameImage;
    std::vector<engine::Ref<engine::Node>> upgradeIcons; ///< One for each level above the first.
};

/// The detail of a tapped rune, with what salvage, upgrade and reroll cost.
class InvebtoryUI_AbilityDescription : public engine::Component {
public:
    static void Describe(engine::Type<InvebtoryUI_AbilityDescription>& type);

    void SetAbility(std::string_view title, int level, const engine::Color& colour,
                    std::span<const std::shared_ptr<Data::AbilityInstance>> cells);
    void SetHammerCost(int salvage, int upgrade, int reroll) const;
    void SetUpgradeButton(bool shown) const;
    void Button_Salvage() const { OnSalvagePressed.Raise(); }
    void Button_Upgrade() const { OnUpgradePressed.Raise(); }
    void Button_Random() const { OnRandomPressed.Raise(); }
    /// Brings the panel back inside the screen with a margin.
    void AdjustOverScreen();

    engine::Event<> OnSalvagePressed;
    engine::Event<> OnUpgradePressed;
    engine::Event<> OnRandomPressed;

private:
    engine::Ref<engine::Node> m_panelRect;
    engine::Ref<engine::Text> m_titleText;
    engine::Ref<InventoryUI_AbilityDesc_AbilityDetail> m_detailTemplate;
    engine::Ref<engine::Node> m_detailRootRect;
    engine::Ref<engine::Text> m_upgrade_hammerText;
    engine::Ref<engine::Text> m_salvage_hammerText;
    engine::Ref<engine::Text> m_reroll_hammerText;
    engine::Ref<ButtonView> m_upgrageButtonView;
    engine::Ref<engine::Node> m_upgradeButton;
    std::vector<engine::Ref<InventoryUI_AbilityDesc_AbilityDetail>> m_cloneDetails;
    int _checkTimes = 0;
};

} // namespace ProjectVQ::UI
