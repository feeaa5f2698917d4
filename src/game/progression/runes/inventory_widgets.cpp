/*
 * Draws runes, bag slots, stat lines and the popup of a tapped rune, and turns pointer input into
 * events. A rune widget is filled by `SetUp`, which pairs card number n with cell number n of the
 * rune, and later look-ups rest on that pairing. Press, hold, drag and release share one timer and
 * one drag flag, which decide the event to raise. The popup keeps its ability lines and reuses
 * them from one rune to the next. What a tap or an unlock leads to is left to the listeners.
 */
#include "game/progression/runes/inventory_widgets.h"

#include "engine/base/text.h"
#include "engine/locale/locale.h"
#include "engine/render/sprite.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/pointer/hit_test.h"
#include "engine/ui/rect.h"
#include "game/cloudsave/db_data.h"
#include "game/core/data/rune_tables.h"
#include "game/core/framework.h"
#include "game/ui/widgets/button_view.h"

ENGINE_REGISTER(ProjectVQ::UI::InventoryUI_Rune_AbilityCard);
ENGINE_REGISTER(ProjectVQ::UI::InventoryUI_Rune);
ENGINE_REGISTER(ProjectVQ::UI::InventoryUI_Slot);
ENGINE_REGISTER(ProjectVQ::UI::InventoryUI_StatsObject);
ENGINE_REGISTER(ProjectVQ::UI::InventoryUI_AbilityDesc_AbilityDetail);
ENGINE_REGISTER(ProjectVQ::UI::InvebtoryUI_AbilityDescription);

namespace ProjectVQ::UI {

using namespace engine;
using Data::AbilityData;
using Data::AbilityInstance;
using Data::CoordinateData;

namespace {

constexpr int kMaxUpgradeLevel = 5;
constexpr float kOverlapReach = 80; ///< Canvas units between a card and a point that it covers.
constexpr Color kChainedValue{0.35F, 1, 0.45F, 1};
constexpr Color kDimmedIcon{99.0F / 255, 99.0F / 255, 99.0F / 255, 1};
constexpr float kBrightenSeconds = 0.3F;
constexpr float kDimSeconds = 0.6F;
constexpr float kUpgradeFrameSeconds = 0.5F;
constexpr float kUpgradeVisualSeconds = 1.5F;
constexpr float kScreenMargin = 30;
constexpr int kMostAdjustments = 100;

// Puts the "#" in front, so callers pass the digits alone. The result is null when the text does
// not parse, so a caller needs a fallback.
std::optional<Color> HtmlColor(std::string_view hexDigits)
{
    return Color::Parse(fmt::format("#{}", hexDigits));
}

} // namespace

// The division drops the rest and does not round: 1999 gives "1K", 999999 gives "999K" and 2500000
// gives "2M". A price below 1000 is written out in full, and so is a negative one of any size.
std::string ShortPriceText(int price)
{
    // Tested before the thousands, which would also accept a million and give "1000K".
    if (price > 999999) {
        return fmt::format("{}M", price / 1000000);
    }
    if (price >= 1000) {
        return fmt::format("{}K", price / 1000);
    }
    return std::to_string(price);
}

// The step is a share of the gap that is left, so the count slows down as it nears its target. In
// a frame of 0.25 seconds a gap of 100 gives 25, and the remaining 75 then gives 18. A target
// below `now` gives a negative step.
int CountingStep(int now, int target, float frameSeconds)
{
    if (now == target) {
        return 0;
    }
    float step = frameSeconds * static_cast<float>(target - now);
    // A gap of 3 in a frame of 0.25 seconds gives 0.75, which the cast below would cut to 0, and
    // the count would stop short of its target. Such a step is widened to a whole one with its
    // sign kept.
    if (step > 0 && step < 1) {
        step = 1;
    } else if (step < 0 && step > -1) {
        step = -1;
    }
    return static_cast<int>(step);
}

std::string DescribeAbility(const AbilityData& ability, std::optional<int> value)
{
    std::string text = Replace(Locale::Translate("Abilities/" + ability.Describtion), "{0}",
                               value ? "<color=#FFB800>{0}</color>" : "<color=#FFB800> ?? </color>");
    // Equal bounds mean that there is no range to show. The range is formatted before it is
    // appended, or its own "{0}" would be filled with the ability's value. Bounds of 5 and 10 with
    // the suffix "%" add "(5%-10%)".
    if (ability.MaxValueString != ability.MinValueString) {
        text += Format("<color=#969696>({0}-{1})</color>", ability.MinValueString + ability.Suffix,
                       ability.MaxValueString + ability.Suffix);
    }
    return value ? Format(text, *value) : text;
}

// Card

void InventoryUI_Rune_AbilityCard::Describe(Type<InventoryUI_Rune_AbilityCard>& type)
{
    type.Field("iconImage", &InventoryUI_Rune_AbilityCard::m_iconImage);
    type.Field("panelImage", &InventoryUI_Rune_AbilityCard::m_panelImage);
    type.Field("valueText", &InventoryUI_Rune_AbilityCard::m_valueText);
    type.Field("raycastTarget", &InventoryUI_Rune_AbilityCard::m_raycastTarget);
    type.Field("highlightFrame", &InventoryUI_Rune_AbilityCard::m_highlightFrame);
    type.Field("upgradeVisual", &InventoryUI_Rune_AbilityCard::m_upgradeVisual);
}

void InventoryUI_Rune_AbilityCard::SetIcon(const Sprite& sprite)
{
    m_iconImage->SetSprite(sprite);
}

void InventoryUI_Rune_AbilityCard::SetText(std::string_view text)
{
    // An empty text must bypass the format, or a lone "+" would stay on the card.
    m_valueText->SetText(text.empty() ? std::string() : fmt::format("+{}", text));
}

void InventoryUI_Rune_AbilityCard::SetTextColor(const Color& color)
{
    m_valueText->SetColor(color);
}

void InventoryUI_Rune_AbilityCard::SetColor(const Color& color)
{
    m_panelImage->SetColor(color);
}

void InventoryUI_Rune_AbilityCard::SetRaycastable(bool enable)
{
    m_raycastTarget->SetCatchesPointer(enable);
}

void InventoryUI_Rune_AbilityCard::SetHighlightFrame(bool enable)
{
    m_highlightFrame->SetActive(enable);
}

void InventoryUI_Rune_AbilityCard::TurnOffUpgradeVisual()
{
    m_upgradeVisual->SetActive(false);
}

void InventoryUI_Rune_AbilityCard::Blink()
{
    // From dim to full light and back to rest, so that a chained card catches the eye and then looks like the others.
    const Color rest = Blink_GetImageColor();
    // Done only after `rest` has been read, because this overwrites the very colour that the
    // getter returns.
    Blink_SetImageColor(kDimmedIcon);
    // The second tween returns to the colour found on entry, not to a fixed one, and its delay
    // equals the length of the first.
    Tween::Property(*this, &InventoryUI_Rune_AbilityCard::Blink_GetImageColor,
                    &InventoryUI_Rune_AbilityCard::Blink_SetImageColor, Color{1, 1, 1, 1}, kBrightenSeconds)
        .InRealTime()
        .Then(Tween::Property(*this, &InventoryUI_Rune_AbilityCard::Blink_GetImageColor,
                              &InventoryUI_Rune_AbilityCard::Blink_SetImageColor, rest, kDimSeconds)
                  .InRealTime()
                  .Delayed(kBrightenSeconds));
}

// Frame and visual come on together but go off apart, after 0.5 and 1.5 at a time scale of 1. The
// scale is read once, at this call: at a scale of 2 the delays passed on are 1 and 3.
void InventoryUI_Rune_AbilityCard::PlayUpgradeVisual()
{
    m_upgradeVisual->SetActive(true);
    SetHighlightFrame(true);
    CallAfter(kUpgradeFrameSeconds * Time::Scale(), [this] { TurnOffHighlightFrame(); });
    CallAfter(kUpgradeVisualSeconds * Time::Scale(), [this] { TurnOffUpgradeVisual(); });
}

void InventoryUI_Rune_AbilityCard::Blink_SetImageColor(const Color& color)
{
    m_iconImage->SetColor(color);
}

Color InventoryUI_Rune_AbilityCard::Blink_GetImageColor() const
{
    return m_iconImage->GetColor();
}

// Rune

void InventoryUI_Rune::Describe(Type<InventoryUI_Rune>& type)
{
    type.Field("abilityCards", &InventoryUI_Rune::m_abilityCards);
    type.Field("shapeDataID", &InventoryUI_Rune::m_shapeDataID);
    type.Field("levelText", &InventoryUI_Rune::m_levelText);
    type.Field("newHint", &InventoryUI_Rune::m_newHint);
    type.Field("image", &InventoryUI_Rune::m_image);
}

// Shares ownership of the rune but draws it as it is now, so a later change of the rune shows only
// after another call. The rune must not be null, and each cell that gets a card must have a source
// row.
void InventoryUI_Rune::SetUp(std::shared_ptr<Data::RuneData> runeData)
{
    ReferenceRune = std::move(runeData);
    const Data::RuneData& rune = *ReferenceRune;
    // Stops at the end of the shorter list. Cards beyond the rune's cells keep the icon and text
    // that they had.
    for (int index = 0; index < Length() && index < Count(rune.AbilityInstance); ++index) {
        const AbilityInstance& cell = *rune.AbilityInstance[index];
        const AbilityData& ability = *cell.GetSource();
        InventoryUI_Rune_AbilityCard& card = *m_abilityCards[index];
        card.SetIcon(ability.GetIcon());
        const int value = cell.GetTotal();
        // A total of -1 leaves the card without text. Otherwise a total of 7 with the suffix "%"
        // ends up as "+7%", since the card adds the sign itself.
        card.SetText(value == -1 ? std::string() : fmt::format("{}{}", value, ability.Suffix));
        card.SetTextColor(cell.Mutiply > 1 ? kChainedValue : Color{1, 1, 1, 1});
    }
    // Without a rarity row, or with a colour that does not parse, the cards keep their panel
    // colour, while the level text gets an alpha of 0 and disappears.
    const Data::RaritySetting* rarity = FindRow<Data::RaritySetting>(rune.RaritySettingID);
    const std::optional<Color> colour = rarity ? HtmlColor(rarity->Color) : std::nullopt;
    if (colour) {
        for (const auto& card : m_abilityCards) {
            card->SetColor(*colour);
        }
    }
    m_levelText->SetColor(colour.value_or(Color{0, 0, 0, 0}));
    // Level 4 reads "LV4"; level 5 and anything above it reads "LV MAX".
    m_levelText->SetText(rune.Level < kMaxUpgradeLevel ? fmt::format("LV{}", rune.Level) : "LV MAX");
}

// Reads the shape row named by the widget's own `m_shapeDataID`, not the rune it holds, so it also
// works before `SetUp`. Empty slots are left out, so an index into the result need not be the slot
// number. A missing row gives an empty list.
std::vector<CoordinateData> InventoryUI_Rune::GetCoordinates() const
{
    std::vector<CoordinateData> cells;
    const Data::RuneShapeData* shape = FindRow<Data::RuneShapeData>(m_shapeDataID);
    for (int slot = 0; shape && slot < Data::RuneShapeData::kMostCells; ++slot) {
        if (const std::string text = shape->GetCoord(slot); !text.empty()) {
            const std::vector<int> xy = Data::StrictIntegers(text);
            cells.push_back({At(xy, 0), At(xy, 1)});
        }
    }
    return cells;
}

// Measures to the position of each card, not to its outline, and ignores depth. Without a canvas
// above the widget nothing counts as overlapping.
bool InventoryUI_Rune::IsOverlapping(Vec3 position) const
{
    const Ref<Canvas> canvas = Canvas::Above(GetNode());
    if (!canvas) {
        Log::Error("Can't fine UI Canvas Scaler with GO name=MenuCanvas");
        return false;
    }
    // Positions are compared in scaled units, so the reach must grow with the canvas: at a scale
    // factor of 1.5 it is 120.
    const float reach = kOverlapReach * canvas->ScaleFactor();
    return std::ranges::any_of(m_abilityCards, [&](const auto& card) {
        const Vec3 between = card->GetNode().Position() - position;
        return engine::Length(Vec3(between.x, between.y, 0)) <= reach;
    });
}

// The cards catch the pointer on their own, so switching the image alone would not be enough. A
// widget may lack the image.
void InventoryUI_Rune::SetRaycastable(bool enable)
{
    if (m_image) {
        m_image->SetCatchesPointer(enable);
    }
    for (const auto& card : m_abilityCards) {
        card->SetRaycastable(enable);
    }
}

// Looks for the very same object by its address, so a copy with equal content gives null. The
// cell's position in the rune is then its card number. `SetUp` must have run before.
Ref<InventoryUI_Rune_AbilityCard> InventoryUI_Rune::GetAbilityCardUI(const AbilityInstance& cell) const
{
    const auto& cells = ReferenceRune->AbilityInstance;
    const auto found = std::ranges::find_if(cells, [&](const auto& each) { return each.get() == &cell; });
    return found == cells.end() ? nullptr : GetAbilityCardUI(static_cast<int>(found - cells.begin()));
}

// Null past the last card, which happens when a rune has more cells than the widget has cards.
// Only the upper end is tested, so the index must not be negative.
Ref<InventoryUI_Rune_AbilityCard> InventoryUI_Rune::GetAbilityCardUI(int index) const
{
    return index < Length() ? m_abilityCards[index] : nullptr;
}

void InventoryUI_Rune::DisableAllAbilityCardHighlightFrame() const
{
    for (const auto& card : m_abilityCards) {
        card->TurnOffHighlightFrame();
    }
}

void InventoryUI_Rune::EnableNewHint(bool enable) const
{
    if (m_newHint) {
        m_newHint->SetActive(enable);
    }
}

void InventoryUI_Rune::OnUpdate()
{
    // The widget is put back on its slot each frame, so assigning another `root` is enough to move
    // it. A drag suspends this.
    if (root && !m_isDraging) {
        GetNode().SetPosition(root->Position());
    }
    // A negative timer means that no hold is being counted. It goes back to -1 before the event is
    // raised, so one press raises it once, and `OnPointerUp` can tell from it that the hold is
    // already spent.
    if (m_timer >= 0) {
        m_timer += Time::RealDelta();
        if (m_timer >= kLongPressSeconds) {
            m_timer = -1;
            OnLongPress.Raise(Self());
        }
    }
}

// The parent's space is used because the widget's local position is set in it. Null when there is
// no parent or the point cannot be converted.
std::optional<Vec2> InventoryUI_Rune::PointerInParent(const Pointer& pointer) const
{
    const Ref<Node> parent = GetNode().Parent();
    return parent ? ScreenToLocal(*parent, pointer.position) : std::nullopt;
}

void InventoryUI_Rune::OnBeginDrag(const Pointer& pointer)
{
    if (lockDrag) {
        return; // It would never hear the release that ends the drag.
    }
    // Keeps `OnUpdate` from pulling the rune back to its slot, and makes the coming release count
    // as the end of a drag.
    m_isDraging = true;
    // From where the finger went down, so that the rune keeps under it however far it moved before the drag began.
    Pointer pressed = pointer;
    pressed.position = pointer.pressPosition;
    const std::optional<Vec2> point = PointerInParent(pressed);
    if (!point) {
        Log::Error("Can't fine UI Cam with GO name=UICanvasCamera");
        return;
    }
    // The distance from the widget's origin to the finger, which `OnDrag` takes off again. Pressed
    // at (130, 50) with the widget at (100, 40), it is (30, 10); a pointer at (150, 60) then puts
    // the widget at (120, 50).
    dragOffset = *point - Vec2(GetNode().LocalPosition());
    // Ends the count of the hold, so that no long press is raised in the middle of a drag.
    m_timer = -1;
}

void InventoryUI_Rune::OnDrag(const Pointer& pointer)
{
    if (lockDrag) {
        return;
    }
    const std::optional<Vec2> point = PointerInParent(pointer);
    if (!point) {
        Log::Error("Can't find the canvas WorldSpaceMenuCanvas");
        return;
    }
    // Moved before the event is raised, so that listeners read the new position.
    GetNode().SetLocalPosition(Vec3(*point - dragOffset, 0));
    OnDraging.Raise(Self());
}

// Raised at once on contact, before it is known whether a tap, a hold or a drag will follow.
void InventoryUI_Rune::OnPointerDown(const Pointer& /*pointer*/)
{
    OnPressDown.Raise(Self());
    m_timer = 0;
}

void InventoryUI_Rune::OnPointerUp(const Pointer& /*pointer*/)
{
    if (lockDrag) {
        return;
    }
    // Must be read before the timer is cleared below. A drag leaves the timer at -1 as well, hence
    // the second test. After a long press the release raises nothing.
    const bool longPressed = m_timer < 0 && !m_isDraging;
    m_timer = -1;
    if (m_isDraging) {
        // Cleared before the event, so listeners find `IsDragging` false. The next update then
        // sets the widget on whatever `root` they have left it.
        m_isDraging = false;
        OnRelease.Raise(Self());
    } else if (!longPressed) {
        OnSingleTap.Raise(Self());
    }
}

// Slot

void InventoryUI_Slot::Describe(Type<InventoryUI_Slot>& type)
{
    type.Field("price", &InventoryUI_Slot::price);
    type.Field("highlightObj", &InventoryUI_Slot::m_highlightObj);
    type.Field("lockObj", &InventoryUI_Slot::m_lockObj);
    type.Field("priceText", &InventoryUI_Slot::m_priceText);
    type.Field("selectFrame", &InventoryUI_Slot::m_selectFrame);
    type.Action("Button_Unlock", &InventoryUI_Slot::Button_Unlock);
}

// The node's own switch is the state, so there is no separate flag to keep in step with it.
bool InventoryUI_Slot::IsHighlighting() const
{
    return m_highlightObj->IsActiveSelf();
}

// A slot without a lock object counts as unlocked, and `Button_Unlock` then does nothing.
bool InventoryUI_Slot::IsLocked() const
{
    return m_lockObj && m_lockObj->IsActiveSelf();
}

void InventoryUI_Slot::EnableHightlight(bool enable) const
{
    m_highlightObj->SetActive(enable);
}

void InventoryUI_Slot::EnableLock(bool enable) const
{
    if (m_lockObj) {
        m_lockObj->SetActive(enable);
    }
}

void InventoryUI_Slot::EnableSelectFrame(bool enable) const
{
    if (m_selectFrame) {
        m_selectFrame->SetActive(enable);
    }
}

// `OnEnable` calls this, so a price that is assigned while the slot is already enabled needs
// another call to show.
void InventoryUI_Slot::RefreshPriceText() const
{
    if (m_priceText) {
        m_priceText->SetText(ShortPriceText(price));
    }
}

// Takes no payment and does not open the slot. It stays locked until a listener calls
// `EnableLock(false)`.
void InventoryUI_Slot::Button_Unlock()
{
    if (IsLocked()) {
        OnUnlockPressed.Raise(RefTo<InventoryUI_Slot>(*this));
    }
}

// Stat line

void InventoryUI_StatsObject::Describe(Type<InventoryUI_StatsObject>& type)
{
    type.Field("iconImage", &InventoryUI_StatsObject::m_iconImage);
    type.Field("nameText", &InventoryUI_StatsObject::m_nameText);
    type.Field("valueText", &InventoryUI_StatsObject::m_valueText);
}

void InventoryUI_StatsObject::SetUp(const Sprite& icon, std::string_view name)
{
    const std::string& language = Locale::Current().code;
    Log::Info("{}", language);
    // Bold in every language but English. The language is read only here, so a switch of language
    // needs another call.
    const bool bold = language != en;
    m_nameText->SetBold(bold);
    m_valueText->SetBold(bold);
    m_iconImage->SetSprite(icon);
    m_nameText->SetText(name);
}

// `minusTo` is taken off so that only the surplus shows: 12 with 10 taken off shows 2.
void InventoryUI_StatsObject::UpdateValue(int now, float minusTo, std::string_view suffix)
{
    const float shown = static_cast<float>(now) - minusTo;
    // Hides the node two levels above the text unless the surplus reaches 1, since 0.9 truncates
    // to 0. The text must therefore have both a parent and a grandparent.
    m_valueText->GetNode().Parent()->Parent()->SetActive(Truncate(shown) > 0);
    m_valueText->SetText(fmt::format("{}{}{}", addSign, FloatText(shown), suffix));
}

// Ability line

void InventoryUI_AbilityDesc_AbilityDetail::Describe(Type<InventoryUI_AbilityDesc_AbilityDetail>& type)
{
    type.Field("iconImage", &InventoryUI_AbilityDesc_AbilityDetail::m_iconImage);
    type.Field("descText", &InventoryUI_AbilityDesc_AbilityDetail::m_descText);
    type.Field("abilityNameText", &InventoryUI_AbilityDesc_AbilityDetail::m_abilityNameText);
    type.Field("frameImage", &InventoryUI_AbilityDesc_AbilityDetail::m_frameImage);
    type.Field("upgradeIcons", &InventoryUI_AbilityDesc_AbilityDetail::upgradeIcons);
}

void InventoryUI_AbilityDesc_AbilityDetail::SetUp(const AbilityInstance& cell)
{
    const AbilityData& ability = *cell.GetSource();
    ShowCommon(ability, DescribeAbility(ability, cell.GetTotal()), cell.Level);
}

// Passes level 1, at which no upgrade mark is lit.
void InventoryUI_AbilityDesc_AbilityDetail::SetUp(const AbilityData& ability)
{
    ShowCommon(ability, DescribeAbility(ability, std::nullopt), 1);
}

void InventoryUI_AbilityDesc_AbilityDetail::ShowCommon(const AbilityData& ability, const std::string& description,
                                                       int level)
{
    m_iconImage->SetSprite(ability.GetIcon());
    m_descText->SetText(description);
    m_abilityNameText->SetText(Locale::Translate("Abilities/" + ability.AbilityName));
    for (int mark = 0; mark < Count(upgradeIcons); ++mark) {
        // Level 1 lights no mark and level 3 lights marks 0 and 1. The others are switched off
        // explicitly, because a line may have shown a cell of a higher level before.
        upgradeIcons[mark]->SetActive(mark < level - 1);
    }
    // A colour that does not parse leaves the frame as it was, and the name below is treated
    // alike.
    if (const std::optional<Color> frame = HtmlColor(ability.FrameColor)) {
        m_frameImage->SetColor(*frame);
    }
    if (const std::optional<Color> name = HtmlColor(ability.TextColor)) {
        m_abilityNameText->SetColor(*name);
    }
}

// Popup

void InvebtoryUI_AbilityDescription::Describe(Type<InvebtoryUI_AbilityDescription>& type)
{
    type.Field("panelRect", &InvebtoryUI_AbilityDescription::m_panelRect);
    type.Field("titleText", &InvebtoryUI_AbilityDescription::m_titleText);
    type.Field("detailTemplate", &InvebtoryUI_AbilityDescription::m_detailTemplate);
    type.Field("detailRootRect", &InvebtoryUI_AbilityDescription::m_detailRootRect);
    type.Field("upgrade_hammerText", &InvebtoryUI_AbilityDescription::m_upgrade_hammerText);
    type.Field("salvage_hammerText", &InvebtoryUI_AbilityDescription::m_salvage_hammerText);
    type.Field("reroll_hammerText", &InvebtoryUI_AbilityDescription::m_reroll_hammerText);
    type.Field("upgrageButtonView", &InvebtoryUI_AbilityDescription::m_upgrageButtonView);
    type.Field("upgradeButton", &InvebtoryUI_AbilityDescription::m_upgradeButton);
    type.Action("Button_Salvage", &InvebtoryUI_AbilityDescription::Button_Salvage);
    type.Action("Button_Upgrade", &InvebtoryUI_AbilityDescription::Button_Upgrade);
    type.Action("Button_Random", &InvebtoryUI_AbilityDescription::Button_Random);
}

void InvebtoryUI_AbilityDescription::SetAbility(std::string_view title, int level, const Color& colour,
                                                std::span<const std::shared_ptr<AbilityInstance>> cells)
{
    // Levels count from 1 but the title shows the upgrades made: level 3 adds "+2" and level 1
    // adds nothing.
    m_titleText->SetText(level > 1 ? fmt::format("{} +{}", title, level - 1) : std::string(title));
    m_titleText->SetColor(colour);
    // All lines go off first, since the rune shown before may have had more cells than this one.
    for (const auto& line : m_cloneDetails) {
        line->GetNode().SetActive(false);
    }
    for (int index = 0; index < Count(cells); ++index) {
        // Lines are made on demand and kept: after a rune of four cells, one of two reuses the
        // first two lines. As `index` rises by one at a time, it can reach the count but not pass
        // it, so one new line is enough.
        if (index == Count(m_cloneDetails)) {
            m_cloneDetails.push_back(Spawn(m_detailTemplate, {.parent = m_detailRootRect}));
            m_cloneDetails.back()->GetNode().SetLocalScale(Vec3(1));
        }
        m_cloneDetails[index]->SetUp(*cells[index]);
        m_cloneDetails[index]->GetNode().SetActive(true);
    }
}

void InvebtoryUI_AbilityDescription::SetHammerCost(int salvage, int upgrade, int reroll) const
{
    m_salvage_hammerText->SetText(std::to_string(salvage));
    m_upgrade_hammerText->SetText(std::to_string(upgrade));
    m_reroll_hammerText->SetText(std::to_string(reroll));
    // A cost equal to the hammers held is affordable. Only the upgrade cost decides this; the
    // other two are just shown. The balance is read at this call, so a change of it needs another.
    const bool affordable = Record().Hammer() >= upgrade;
    m_upgrageButtonView->SetLook(affordable);
    if (const Ref<Button> button = m_upgrageButtonView->GetNode().Find<Button>()) {
        button->SetInteractable(affordable);
    }
}

void InvebtoryUI_AbilityDescription::SetUpgradeButton(bool shown) const
{
    m_upgradeButton->SetActive(shown);
}

// Measures, moves the panel and calls itself to measure again, until no shift is left. Without a
// canvas, or when either area cannot be found, nothing moves.
void InvebtoryUI_AbilityDescription::AdjustOverScreen()
{
    const Vec3& local = GetNode().LocalPosition();
    Log::Info("transform.localPosition=({}, {}, {})", local.x, local.y, local.z);
    const Ref<Canvas> canvas = Canvas::Above(GetNode());
    const std::optional<Area> panel = ScreenAreaOf(*m_panelRect);
    if (!canvas || !panel) {
        return;
    }
    const float margin = kScreenMargin * canvas->ScaleFactor();
    const std::optional<Area> screen = ScreenAreaOf(canvas->GetNode());
    if (!screen) {
        return;
    }
    Vec2 shift{};
    // An overhang on the left pushes right and one on the right pushes left. With a screen from 0
    // to 1000, a margin of 30 and a panel from 950 to 1100, the shift is -130 and the panel ends
    // at 820 to 970.
    shift.x =
        std::max(0.0F, screen->min.x + margin - panel->min.x) - std::max(0.0F, panel->max.x - screen->max.x + margin);
    shift.y =
        std::max(0.0F, screen->min.y + margin - panel->min.y) - std::max(0.0F, panel->max.y - screen->max.y + margin);
    // A panel too large to fit between the margins would be pushed back and forth forever, so the
    // moves are capped. The counter goes up only when there is a shift, and it is reset here for
    // the next adjustment.
    if (shift == Vec2{} || ++_checkTimes > kMostAdjustments) {
        _checkTimes = 0;
        return;
    }
    // World positions of a screen canvas are pixels, so the shift needs no scaling.
    GetNode().Move(Vec3(shift, 0));
    AdjustOverScreen();
}

} // namespace ProjectVQ::UI
