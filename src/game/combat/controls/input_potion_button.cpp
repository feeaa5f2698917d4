/*
 * Runs the potion button from two separate fills. The cooldown restarts at each drink and grows
 * with time in OnUpdate, while the drop bar grows with the hero's hits through
 * UpdateDamageMultiplier. Either one makes the potion ready when it reaches 1. The potion count
 * itself lives in the hero's stats, so the hero must exist before Init, and SetPotionText must
 * follow a change of the count.
 */
#include "game/combat/controls/input_potion_button.h"

#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/combat/characters/hero.h"
#include "game/dungeon/dungeon_manager.h"
#include "game/dungeon/loot/drop_rate_progress.h"
#include "game/ui/toasts/hint_view.h"

using namespace engine;
using namespace ProjectVQ;

namespace {

constexpr float kCooldownPerSecond = 0.5F;

// One point of a hit's multiplier fills this share of the drop bar, times a draw between the two below.
constexpr float kDropShare = 0.03F;
constexpr float kLeastDropLuck = 0.005F;
constexpr float kMostDropLuck = 0.01F;

constexpr float kSpillReach = 1; ///< Metres.

CombatUnit& HeroStats()
{
    return *Hero::Instance->GetCombatUnit();
}

} // namespace

ENGINE_REGISTER(InputPotionButton);

void InputPotionButton::Describe(Type<InputPotionButton>& type)
{
    type.Field("potionDrop", &InputPotionButton::potionDrop);
    type.Field("maxDrop", &InputPotionButton::maxDrop);
    type.Field("posionImage", &InputPotionButton::m_posionImage);
    type.Field("dropProgressImage", &InputPotionButton::m_dropProgressImage);
    type.Field("posionText", &InputPotionButton::m_posionText);
    type.Field("cooldownColor", &InputPotionButton::cooldownColor);
    type.Field("readyColor", &InputPotionButton::readyColor);
    type.Field("frame", &InputPotionButton::frame);
    type.Field("potionButton", &InputPotionButton::potionButton);
    type.Action("UseHealPosion", &InputPotionButton::UseHealPosion);
}

void InputPotionButton::Init()
{
    SetCooldown(0);
    m_potionDropProgress = 0;
    m_dropProgressImage->SetFillAmount(0);
    HeroStats().Base(Const::PotionCount).Set(HeroStats().GetValue(Const::PotionMaxCount));
    SetPotionText();
}

void InputPotionButton::UseHealPosion()
{
    // Both refusals come before any change, so a refused drink costs neither a potion nor a
    // cooldown.
    if (!potionReady) {
        HintView::instance->PlayHint("HintView_PotionNotReady");
        return;
    }
    if (HeroStats().GetValue(Const::HP) >= HeroStats().GetValue(Const::MaxHP)) {
        HintView::instance->PlayHint("HintView_HPFull");
        return;
    }
    usingPotion = true;
    SetReady(false);
    SetCooldown(0);
    Hero::Instance->StartHeal();
    // The floor of 0 keeps the count from reaching -1 when the hero drinks with none left.
    HeroStats().Base(Const::PotionCount).Add(-1, StatsField::kNoMax, 0);
    SetPotionText();
}

void InputPotionButton::SetPotionText() const
{
    const int count = HeroStats().GetValue(Const::PotionCount);
    m_posionText->SetText(fmt::format("{}/{}", count, HeroStats().GetValue(Const::PotionMaxCount)));
    potionButton->SetInteractable(count != 0);
}

void InputPotionButton::UpdateDamageMultiplier(float damageMultiplier, const Vec3& dropPoint)
{
    // The stat is read as a percentage and speeds up this bar, not the timed cooldown. With a stat
    // of 50, a multiplier of 100 and a draw of 0.01, the gain is 100 * 0.03 * 0.01 * 1.5 = 0.045.
    const float bonus = 1 + static_cast<float>(HeroStats().GetValue(Const::PotionCooldown)) / 100;
    const float gain = damageMultiplier * kDropShare * Random().Float(kLeastDropLuck, kMostDropLuck) * bonus;
    m_potionDropProgress = std::min(m_potionDropProgress + gain, 1.0F);
    m_dropProgressImage->SetFillAmount(m_potionDropProgress);
    if (m_potionDropProgress >= 1) {
        SetReady(true);
        if (potionDrop) {
            DropPotion(dropPoint);
        }
    }
}

void InputPotionButton::DropPotion(const Vec3& dropPoint)
{
    // In town nothing spills, and leaving here skips the reset below, so the bar keeps its charge.
    if (DungeonManager::instance->townInstance) {
        return;
    }
    for (int left = Random().Int(1, maxDrop + 1); left > 0; --left) {
        const Vec3 offset{Random().Float(-kSpillReach, kSpillReach), 0, Random().Float(-kSpillReach, kSpillReach)};
        DropRateProgress::instance->DropPotion(dropPoint + offset);
    }
    m_potionDropProgress = 0;
}

void InputPotionButton::OnUpdate()
{
    if (Input::WasPointerReleased()) {
        usingPotion = false;
    }
    if (!potionReady) {
        // From 0 to 1 at a half each second makes two seconds. SetReady runs on each of these
        // frames, so the frame's colour turns on the one that reaches 1.
        SetCooldown(std::min(m_potionCooldown + Time::Delta() * kCooldownPerSecond, 1.0F));
        SetReady(m_potionCooldown >= 1);
    }
}

void InputPotionButton::SetReady(bool ready)
{
    potionReady = ready;
    frame->SetColor(ready ? readyColor : cooldownColor);
}

void InputPotionButton::SetCooldown(float share)
{
    m_potionCooldown = share;
    m_posionImage->SetFillAmount(share);
}
