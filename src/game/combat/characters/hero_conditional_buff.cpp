/*
 * Keeps the current hero's conditional buffs: channeling stacks, mana for walking, a bonus for
 * standing still, and the decay of frenzy. The update checks them in turn for Hero::Instance and
 * mirrors them in the buff bar, so it does nothing until both exist. Channeling_Start and
 * Channeling_End bracket the stacking, while the other buffs follow from the hero's movement and
 * stats. Timers and progress are kept here rather than in the hero, so they carry over when the
 * hero is switched.
 */
#include "game/combat/characters/hero_conditional_buff.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/combat/ai/ai_variable_bool.h"
#include "game/combat/characters/hero.h"
#include "game/combat/feedback/combat_feedback_manager.h"
#include "game/combat/statuses/status_effect.h"
#include "game/ui/hud/buff_bar_view.h"

using namespace engine;
using ProjectVQ::Hero;

namespace {

constexpr int kMostChannelingStacks = 11;
constexpr float kStride = 0.5F;       ///< Walking is counted in whole strides of so many metres.
constexpr double kStillWaterWait = 1; ///< Seconds of standing.
constexpr float kFrenzyDecay = 0.5F;

} // namespace

ENGINE_REGISTER(HeroConditionalBuff);

void HeroConditionalBuff::Describe(Type<HeroConditionalBuff>& type)
{
    type.Field("channelBuffInterval", &HeroConditionalBuff::channelBuffInterval);
    type.Field("distanceRequire", &HeroConditionalBuff::distanceRequire);
}

void HeroConditionalBuff::OnUpdate()
{
    if (!Hero::Instance || !BuffBarView::instance) {
        return;
    }
    Hero& hero = *Hero::Instance;
    if (hero.GetValueFromCombatUnit(Const::HP) <= 0) {
        BuffBarView::instance->DisableAll();
    }
    UpdateChanneling(hero);
    UpdateManaTread(hero);
    UpdateStillWater(hero);
    UpdateFrenzy(hero);
}

void HeroConditionalBuff::Channeling_Start()
{
    Hero::Instance->characterBool->isChanneling = true;
    // The first stack is earned one full interval after the start.
    attackChannelBuff_lastSetTime = Time::Now();
    SetChannelingCount(*Hero::Instance, 0);
}

void HeroConditionalBuff::Channeling_End()
{
    Hero::Instance->characterBool->isChanneling = false;
    SetChannelingCount(*Hero::Instance, 0);
    BuffBarView::instance->channelingAttackBoost->SetActive(false);
}

void HeroConditionalBuff::SetChannelingCount(Hero& hero, int count)
{
    currentBuffCount = count;
    // A reset or a change of hero takes the field away.
    if (const auto field = hero.combatUnit->GetTempStatsByUID(channelingCountUID)) {
        field->Set(count);
    } else {
        channelingCountUID = hero.combatUnit->AddTempStats(Const::ChannelingCount, count);
    }
}

void HeroConditionalBuff::UpdateChanneling(Hero& hero)
{
    if (!hero.characterBool->isChanneling || Time::Now() <= attackChannelBuff_lastSetTime + channelBuffInterval) {
        return;
    }
    // The interval restarts even if no stack is added, at the limit or without the boost.
    attackChannelBuff_lastSetTime = Time::Now();
    if (currentBuffCount < kMostChannelingStacks && hero.GetValueFromCombatUnit(Const::ChannelingAttackBoost) > 0) {
        SetChannelingCount(hero, currentBuffCount + 1);
        BuffBarView::instance->channelingAttackBoost->SetActive(true);
        BuffBarView::instance->channelingAttackBoostTextValue->SetText(std::to_string(currentBuffCount));
    }
}

// Adds half a metre of progress whenever the hero is more than that from the last counted point. A
// long jump therefore counts as one stride.
void HeroConditionalBuff::UpdateManaTread(Hero& hero)
{
    if (Distance(hero.Position(), lastPosition) <= kStride) {
        return;
    }
    lastPosition = hero.Position();
    distanceProgress += kStride;
    // The requirement must be exceeded: a distance of 5 is met by the eleventh stride, at 5.5.
    if (distanceProgress <= distanceRequire) {
        return;
    }
    // Progress is spent even when mana is full or the stat is 0, so no gain is saved up.
    distanceProgress = 0;
    const auto gain = static_cast<float>(hero.GetValueFromCombatUnit(Const::ManaTread));
    if (gain > 0 && hero.GetValueFromCombatUnit(Const::Mana) < hero.GetValueFromCombatUnit(Const::MaxMana)) {
        hero.GetStatusEffect()->ManaSteal();
        CombatFeedbackManager::Instance->CreateManaNumber(gain, GetNode().Position(), GetNode());
        hero.SetMana(gain);
    }
}

void HeroConditionalBuff::UpdateStillWater(Hero& hero)
{
    const BuffBarView& bar = *BuffBarView::instance;
    if (hero.characterBool->isMoving) {
        stopTimeChecked = false;
        // The exchange removes the effect once, on the first moving frame.
        if (std::exchange(stillWaterActivated, false)) {
            bar.stillWater->SetActive(false);
            hero.GetStatusEffect()->UnStillWater();
        }
        return;
    }
    const int percent = hero.GetValueFromCombatUnit(Const::StillWater);
    if (stillWaterActivated || percent <= 0) {
        return;
    }
    // Notes the time on the first standing frame only; later frames would otherwise keep pushing
    // the wait back.
    if (!std::exchange(stopTimeChecked, true)) {
        stopMovingTime = Time::Now();
    }
    if (Time::Now() > stopMovingTime + kStillWaterWait) {
        stillWaterActivated = true;
        bar.stillWater->SetActive(true);
        bar.stillWaterValue->SetText(fmt::format("{}%", percent));
        hero.GetStatusEffect()->StillWater();
    }
}

void HeroConditionalBuff::UpdateFrenzy(Hero& hero)
{
    const BuffBarView& bar = *BuffBarView::instance;
    StatsField& stacks = hero.combatUnit->Base(Const::FrenzyStack);
    if (!bar.frenzyStack->IsActiveSelf() || stacks.Value() <= 0) {
        return;
    }
    // Drains at half the speed of time, so a duration of 3 lasts 6 seconds. When it runs out, all
    // stacks go together.
    frenzyDuration -= Time::Delta() * kFrenzyDecay;
    bar.frenzyFill->SetFillAmount(frenzyDuration / kFullFrenzy);
    if (frenzyDuration <= 0) {
        stacks.Set(0);
        bar.frenzyStack->SetActive(false);
    }
}
