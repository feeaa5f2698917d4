/*
 * Draws a fighter's health, shield and mana as fill amounts, each a share of a maximum read from
 * its CombatUnit. SetActor binds the unit and subscribes to health and shield, whereas mana,
 * healing and the hints are pushed in by callers. OnUpdate lets the hurt trail follow the health
 * down and resizes the bars when a maximum changes. HeroHPText stands apart and writes the hero's
 * figures only when asked.
 */
#include "game/ui/hud/hp_bar.h"

#include "engine/tween/tween.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect.h"
#include "game/combat/characters/hero.h"
#include "game/combat/items/weapon.h"

using namespace engine;

namespace {

constexpr float kHurtTrailSeconds = 0.2F;
constexpr float kHalfFlashSeconds = 0.25F;
constexpr float kHintSeconds = 1.5F;

constexpr int kHealthPerSegment = 30;
constexpr float kBarHeight = 20;

constexpr float kEliteLift = 1.2F;
constexpr float kEliteScale = 1.5F;
constexpr char kEliteColor[] = "#FF6C00";

// Two units for each whole 3 health: 100 gives 33 and so 66. The width reaches its least, 20, at
// 30 health and its greatest, 120, at 180.
float HealthBarWidth(int maxHP)
{
    return static_cast<float>(std::clamp(2 * (maxHP / 3), 20, 120));
}

// 20 units for each kManaPerCost of mana, so five of them give 100; below three the width stays
// 60, above ten 200.
float ManaBarWidth(int maxMana)
{
    return std::clamp(static_cast<float>(maxMana) / Weapon::kManaPerCost * 20, 60.0F, 200.0F);
}

} // namespace

ENGINE_REGISTER(HPBar);
ENGINE_REGISTER(HeroHPText);

void HPBar::Describe(Type<HPBar>& type)
{
    type.Extends<TrackCharacterUIBase>();
    type.Field("hpBarContainer", &HPBar::m_hpBarContainer);
    type.Field("ShieldBarContainer", &HPBar::m_ShieldBarContainer);
    type.Field("hpImage", &HPBar::m_hpImage);
    type.Field("hurtImage", &HPBar::m_hurtImage);
    type.Field("manaImage", &HPBar::m_manaImage);
    type.Field("shieldImage", &HPBar::m_shieldImage);
    type.Field("healingImage", &HPBar::m_healingImage);
    type.Field("hpText", &HPBar::m_hpText);
    type.Field("goldHint", &HPBar::m_goldHint);
    type.Field("timerHint", &HPBar::m_timerHint);
    type.Field("separatorPrefab", &HPBar::separatorPrefab);
    type.Field("manaBase", &HPBar::m_manaBase);
    type.Field("hpBase", &HPBar::m_hpBase);
    type.Field("manaSeparatorParent", &HPBar::m_manaSeparatorParent);
    type.Field("hpSeparatorParent", &HPBar::m_hpSeparatorParent);
    type.Field("eliteStatsBar", &HPBar::eliteStatsBar);
    type.Field("eliteIconImage", &HPBar::eliteIconImage);
}

void HPBar::SetActor(Ref<Actor> actor)
{
    if (!m_hpImage || !actor) {
        return;
    }
    target = actor->GetNode();
    m_actor = actor;
    currentCombatUnit = UnitOf(actor);
    StatsField& health = currentCombatUnit->Base(Const::HP);
    StatsField& shield = currentCombatUnit->Base(Const::Shield);
    // Listeners hear only later changes, so both handlers are run by hand below for the present
    // values. They read m_actor and currentCombatUnit, which must be set first.
    health.OnValueChanged.Add(*this, &HPBar::OnHPValueChanged);
    shield.OnValueChanged.Add(*this, &HPBar::OnShieldChanged);
    OnHPValueChanged(health.Value());
    OnShieldChanged(shield.Value());
    if (m_manaImage) {
        manaBaseColor = m_manaImage->GetColor();
    }
}

void HPBar::OnHPValueChanged(int cur) const
{
    if (!m_actor) {
        return;
    }
    if (m_hpText) {
        m_hpText->SetText(std::to_string(std::max(cur, 0)));
    }
    const float before = m_hpImage->FillAmount();
    Fill(m_hpImage, cur, Const::MaxHP);
    // A rise takes the trail along at once. On a fall from 60 to 40 of 100, the trail stays at 0.6
    // and OnUpdate draws it down to 0.4.
    if (before <= m_hpImage->FillAmount()) {
        SetHurtFill(m_hpImage->FillAmount());
    }
}

void HPBar::OnShieldChanged(int cur) const
{
    Fill(m_shieldImage, cur, Const::MaxShield);
}

void HPBar::SetHeal(int cur) const
{
    Fill(m_healingImage, cur, Const::MaxHP);
}

void HPBar::SetMana(int cur)
{
    if (m_actor && m_manaImage) {
        Fill(m_manaImage, cur, Const::MaxMana);
        FlashAtNextSegment(m_manaImage->FillAmount());
    }
}

void HPBar::SetVisible(bool b) const
{
    m_hpBarContainer->SetActive(b);
    if (m_ShieldBarContainer) {
        m_ShieldBarContainer->SetActive(b);
    }
}

void HPBar::SetToElite()
{
    // Multiplied where it stands, so each further call would lift the bar again; the scale is set
    // outright.
    offset.y *= kEliteLift;
    m_hpImage->SetColor(*Color::Parse(kEliteColor));
    eliteStatsBar->SetActive(true);
    GetNode().SetLocalScale(Vec3(kEliteScale));
}

void HPBar::SetManaBarColor(const Color& colour) const
{
    if (m_manaImage) {
        m_manaImage->SetColor(colour);
    }
}

Color HPBar::GetCurrentManaBarColor() const
{
    return m_manaImage ? m_manaImage->GetColor() : manaBaseColor;
}

float HPBar::GetHurtFill() const
{
    return m_hurtImage ? m_hurtImage->FillAmount() : 0;
}

void HPBar::SetHurtFill(float f) const
{
    if (m_hurtImage) {
        m_hurtImage->SetFillAmount(f);
    }
}

void HPBar::OnUpdate()
{
    if (!m_actor) {
        return;
    }
    if (m_hurtImage && !Approximately(GetHurtFill(), m_hpImage->FillAmount())) {
        Tween::Between(*this, GetHurtFill(), m_hpImage->FillAmount(), kHurtTrailSeconds, &HPBar::SetHurtFill);
    }
    // SetActor subscribes to no maximum, so both are read each frame.
    if (m_manaBase) {
        SetManaBarBase(currentCombatUnit->GetValue(Const::MaxMana));
    }
    if (m_hpBase) {
        SetHPBarBase(currentCombatUnit->GetValue(Const::MaxHP));
    }
}

void HPBar::OnDisable()
{
    for (const Ref<Node>& number : std::exchange(m_numbers, {})) {
        if (number) {
            number->Destroy();
        }
    }
    // Before SetActor, manaBaseColor is only its default, not the image's own colour.
    if (m_actor) {
        SetManaBarColor(manaBaseColor);
    }
}

void HPBar::SetManaBarBase(int maxMana)
{
    // The stored value starts at -1, so a first maximum of 0 or more gets through.
    if (std::exchange(lastMaxManaValue, maxMana) != maxMana) {
        ShowTicks(m_cloneManaSeparator, m_manaSeparatorParent, maxMana / Weapon::kManaPerCost);
        m_manaBase->SetSize({ManaBarWidth(maxMana), kBarHeight});
    }
}

void HPBar::SetHPBarBase(int maxHP)
{
    if (std::exchange(lastMaxHPValue, maxHP) != maxHP) {
        ShowTicks(m_cloneHPSeparator, m_hpSeparatorParent, maxHP / kHealthPerSegment);
        m_hpBase->SetSize({HealthBarWidth(maxHP), kBarHeight});
    }
}

void HPBar::ShowTicks(std::vector<Ref<Node>>& made, Ref<Node> parent, int segments) const
{
    // 100 health makes 100 / 30 = 3 segments, with 2 ticks between them. Spare ticks are hidden,
    // not destroyed, and show again when the maximum grows.
    const int ticks = segments - 1;
    while (Count(made) < ticks) {
        made.emplace_back(separatorPrefab->Copy({.parent = parent}));
    }
    for (int tick = 0; tick < Count(made); ++tick) {
        made[tick]->SetActive(tick < ticks);
    }
}

void HPBar::Fill(const Ref<Image>& image, int amount, std::string_view maximumTag) const
{
    if (m_actor && image) {
        const int maximum = currentCombatUnit->GetValue(maximumTag);
        // The casts keep the fraction, so 45 of 60 is 0.75; a maximum of 0 gives an empty bar
        // instead of a division by zero.
        image->SetFillAmount(maximum > 0 ? static_cast<float>(amount) / static_cast<float>(maximum) : 0);
    }
}

void HPBar::FlashAtNextSegment(float fill)
{
    const int segments = Count(m_cloneManaSeparator) + 1;
    if (fill < std::exchange(m_lastManaFill, fill)) {
        // After a drop the index names the segment now being filled: with 4 segments, a fill of
        // 0.6 gives floor(2.4) + 1 = 3, and the next flash comes at 0.75.
        m_lastFlashIndex = FloorToInt(fill * static_cast<float>(segments)) + 1;
    }
    // Once the last segment has flashed the index lies past it, and nothing flashes until the fill
    // drops.
    if (m_lastFlashIndex > segments || fill < static_cast<float>(m_lastFlashIndex) / static_cast<float>(segments)) {
        return;
    }
    // Moves on even while a flash is running, so that segment counts as done without a flash of
    // its own.
    ++m_lastFlashIndex;
    if (!std::exchange(m_isFlashing, true)) {
        // White, held a moment, back to the bar's own colour, and a rest before the next flash may start.
        const auto fadeTo = [this](const Color& color) {
            return Tween::Property(*this, &HPBar::GetCurrentManaBarColor, &HPBar::SetManaBarColor, color,
                                   kHalfFlashSeconds);
        };
        fadeTo(kWhite).Then(fadeTo(manaBaseColor).Delayed(kHalfFlashSeconds)).OnComplete(*this, [this] {
            // The fades, the hold and this rest take 0.25 s each, so flashes start about a second
            // apart at the least.
            CallAfter(kHalfFlashSeconds, [this] { m_isFlashing = false; });
        });
    }
}

void HPBar::ShowHint(Ref<Node> hint, const std::string& text)
{
    if (m_actor && hint) {
        // Each hint is a copy of its own, so hints in quick succession don't overwrite each
        // other's text.
        Node& copy = hint->Copy({.parent = GetNode(), .active = true});
        copy.FindInChildren<Text>()->SetText(text);
        copy.DestroyAfter(kHintSeconds);
    }
}

void HeroHPText::Describe(Type<HeroHPText>& type)
{
    type.Extends<TrackCharacterUIBase>();
    type.Field("hpText", &HeroHPText::m_hpText);
}

void HeroHPText::UpdateHPText() const
{
    // Nothing here listens to the stats, so the figures stay as they are until the next call.
    const CombatUnit& stats = *ProjectVQ::Hero::Instance->GetCombatUnit();
    m_hpText->SetText(fmt::format("{}/{}", stats.GetValue(Const::HP), stats.GetValue(Const::MaxHP)));
}

void HeroHPText::OnWake()
{
    Instance = this;
}
