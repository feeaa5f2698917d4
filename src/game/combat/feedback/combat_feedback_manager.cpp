/*
 * Shows floating numbers and words over fighters, and adds shake, a burst and slow motion to heavy
 * moments. Each text goes the same way: GetUsableNumber takes a hidden copy of the template or
 * spawns one, ShowOver places it over its actor, the caller sets the text, and KeepClear lifts it
 * off the numbers still readable. KeepClear comes last because it measures the number as it will
 * be shown. The copies in `prefabToClones` are reused, so whatever one showing changes has to be
 * set again for the next.
 */
#include "game/combat/feedback/combat_feedback_manager.h"

#include "engine/base/random.h"
#include "engine/camera/camera_shake.h"
#include "game/combat/characters/character.h"
#include "game/combat/feedback/camera_controller.h"
#include "game/combat/feedback/vq_damager_number.h"
#include "game/core/resources/pooling_manager.h"
#include "game/core/tools/general_coroutine_runner.h"
#include "game/ui/hud/hp_bar.h"

using namespace engine;
using ProjectVQ::VQDamagerNumber;

namespace {

constexpr float kNumberSeconds = 1;
constexpr float kWeakestShake = 0.5F;
constexpr float kStrongestShake = 1.2F;
constexpr float kCriticalEffectSeconds = 3;
constexpr float kCriticalEffectHeight = 1.7F;
constexpr float kSlowTimeScale = 0.4F;
constexpr float kSlowSeconds = 1;
constexpr double kReadableSeconds = 0.65; ///< After that a number fades.
constexpr double kMomentSeconds = 0.3;
constexpr float kCatchUpLift = 120; ///< Canvas units; a steady stream of numbers on one spot climbs no higher.
constexpr float kNumberGap = 6;     ///< Canvas units between two stacked numbers.
constexpr int kLongestStack = 8;

Slot<RandomSource> shakeStrength;

/// How far a number just shown must go up to keep clear of another while both can be read. All rise alike and slow
/// down, so one that starts above another stays above it; one that starts below a number of the same moment catches it
/// up unless it rests a line lower. `rises` is false for one shown in this very frame: it has not begun to rise,
/// whatever its last showing left behind.
float LiftOver(const VQDamagerNumber& number, const VQDamagerNumber& other, bool rises, bool sameMoment)
{
    const Area spot = number.Footprint();
    const Area now = other.Footprint(rises);
    // Numbers side by side need no lift, and edges that just touch count as apart.
    if (spot.max.x <= now.min.x || now.max.x <= spot.min.x) {
        return 0;
    }
    // They overlap at this moment. A spot from 100 to 120 against a `now` from 110 to 130 is
    // lifted by 130 + 6 - 100 = 36, which puts its lower edge at 136, one gap above the other.
    const bool covers = spot.min.y < now.max.y && now.min.y < spot.max.y;
    // The other has risen clear, but this one starts too high to stay below it. With a spot from
    // 105 to 125, a `now` from 130 to 150 and a plain footprint that begins at 100, 125 is above
    // 100, so the lift is 150 + 6 - 105 = 51. A spot ending at 100 or lower is left alone.
    const bool catchesUp = sameMoment && spot.max.y <= now.min.y && spot.max.y > other.Footprint().min.y;
    return covers || catchesUp ? now.max.y + kNumberGap - spot.min.y : 0;
}

bool ShowsHealthBar(const Node& actor)
{
    // An actor without a character or without a bar counts as hidden, so its damage goes unshown.
    const auto character = actor.Find<ProjectVQ::Character>();
    return character && character->ClonedStatsBar && character->ClonedStatsBar->GetNode().IsActiveSelf();
}

Routine SlowMotion()
{
    Time::SetScale(kSlowTimeScale);
    // The second is one of game time: at a scale of 0.4 it lasts about 2.5 real seconds.
    co_await GameSeconds(kSlowSeconds);
    Time::SetScale(1);
}

} // namespace

ENGINE_REGISTER(CombatFeedbackManager);

void CombatFeedbackManager::Describe(Type<CombatFeedbackManager>& type)
{
    type.Field("damageNumberContainer", &CombatFeedbackManager::damageNumberContainer);
    type.Field("source", &CombatFeedbackManager::source);
    type.Field("numberPrefab", &CombatFeedbackManager::numberPrefab);
    type.Field("heroHurtNumberPrefab", &CombatFeedbackManager::heroHurtNumberPrefab);
    type.Field("criticalNumberPrefab", &CombatFeedbackManager::criticalNumberPrefab);
    type.Field("healNumberPrefab", &CombatFeedbackManager::healNumberPrefab);
    type.Field("manaNumberPrefab", &CombatFeedbackManager::manaNumberPrefab);
    type.Field("poisonNumberPrefab", &CombatFeedbackManager::poisonNumberPrefab);
    type.Field("statusEffectMessage", &CombatFeedbackManager::statusEffectMessage);
    type.Field("criticalHitFX", &CombatFeedbackManager::criticalHitFX);
}

void CombatFeedbackManager::CreateNumber(float damage, const Vec3& /*position*/, Ref<Node> actor, bool isCritical)
{
    if (ShowsHealthBar(*actor)) {
        ShowNumberOver(isCritical ? criticalNumberPrefab : numberPrefab, actor, damage);
    }
}

void CombatFeedbackManager::HeroHurtNumber(float damage, const Vec3& /*position*/, Ref<Node> actor, bool /*isCritical*/)
{
    if (ShowsHealthBar(*actor)) {
        ShowNumberOver(heroHurtNumberPrefab, actor, damage);
    }
}

void CombatFeedbackManager::CreateHealNumber(float amount, const Vec3& /*position*/, Ref<Node> actor)
{
    // Healing, mana, poison and status words skip the health bar test that damage has to pass.
    ShowNumberOver(healNumberPrefab, actor, amount);
}

void CombatFeedbackManager::CreateManaNumber(float amount, const Vec3& /*position*/, Ref<Node> actor)
{
    ShowNumberOver(manaNumberPrefab, actor, amount);
}

void CombatFeedbackManager::CreatePoisonNumber(float amount, const Vec3& /*position*/, Ref<Node> actor)
{
    ShowNumberOver(poisonNumberPrefab, actor, amount);
}

void CombatFeedbackManager::CreateStatusEffectText(Ref<Node> actor, const Color& color, std::string_view Message)
{
    VQDamagerNumber& number = ShowOver(numberPrefab, actor);
    number.SetText(Message);
    number.SetColor(color);
    // Only now is the word in place, and its width decides which numbers it would cover.
    KeepClear(number);
}

void CombatFeedbackManager::CritcalHitFeedback(float /*damageModifier*/, Ref<Node> t) const
{
    // Drawn in a statement of its own, because C++ leaves the order of evaluation of two arguments
    // open. Amplitude and frequency are separate draws from the same range, 0.5 to 1.2.
    const float amplitude = shakeStrength->Float(kWeakestShake, kStrongestShake);
    source->SetGains(amplitude, shakeStrength->Float(kWeakestShake, kStrongestShake));
    CameraController::instance->Jolt(*source);

    Node& effect = PoolingManager::instance->GetPoolInstance(criticalHitFX, true, kCriticalEffectSeconds);
    effect.SetPosition(t->Position() + kUp * kCriticalEffectHeight);
}

void CombatFeedbackManager::SlowTime()
{
    StartOnRunner(SlowMotion());
}

CombatFeedbackManager::Number CombatFeedbackManager::GetUsableNumber(Number original)
{
    // One list for each template, which grows only when all its copies are showing.
    std::vector<Number>& clones = prefabToClones[original];
    // A copy that no longer exists is passed over; an inactive one is free to use.
    const auto idle =
        std::ranges::find_if(clones, [](Number clone) { return clone && !clone->GetNode().IsActiveSelf(); });
    const Number number =
        idle != clones.end() ? *idle : clones.emplace_back(Spawn(original, {.parent = damageNumberContainer}));

    number->SetColor(original->GetColor()); // A status word may have recoloured it.
    number->GetNode().SetActive(true);
    // Hiding the number is also what frees it for reuse. IfAlive covers a copy destroyed before
    // its second is up.
    TimerManager::Schedule(kNumberSeconds, IfAlive(*number, [number] { number->GetNode().SetActive(false); }));
    return number;
}

VQDamagerNumber& CombatFeedbackManager::ShowOver(Number original, Ref<Node> actor)
{
    VQDamagerNumber& number = *GetUsableNumber(original);
    number.GetNode().SetLocalScale(Vec3(1));
    number.GetNode().MakeLastSibling();
    number.target = actor;
    // Brings the number up to date with its new target now, as KeepClear measures it within this
    // same call.
    number.ForceUpdate();
    return number;
}

void CombatFeedbackManager::ShowNumberOver(Number original, Ref<Node> actor, float amount)
{
    VQDamagerNumber& number = ShowOver(original, actor);
    // The fraction is dropped, not rounded: 17.9 shows as 17.
    number.SetNumber(Truncate(amount));
    KeepClear(number);
}

void CombatFeedbackManager::KeepClear(const Number& number)
{
    const double now = Time::Now();
    // Forgets numbers that are gone, hidden or older than 0.65 seconds, and also an earlier
    // showing of this same copy, which would otherwise be compared with itself.
    std::erase_if(fresh, [now, &number](const Fresh& shown) {
        return !shown.number || shown.number == number || !shown.number->GetNode().IsActiveSelf() ||
               now - shown.shownAt > kReadableSeconds;
    });

    float lifted = 0;
    // One lift can carry the number onto another, so the check repeats from the new place until
    // nothing is in the way, at most eight times.
    for (int step = 0; step < kLongestStack; ++step) {
        float lift = 0;
        for (const Fresh& shown : fresh) {
            const double age = now - shown.shownAt;
            // The largest lift wins, as it clears the number that asks for the most. An age of 0
            // means the other was shown in this frame. Once 120 units have been climbed, numbers
            // that might merely catch up no longer count, but real overlaps still do.
            lift = std::max(lift,
                            LiftOver(*number, *shown.number, age > 0, age < kMomentSeconds && lifted < kCatchUpLift));
        }
        if (lift <= 0) {
            break;
        }
        number->Raise(lift);
        lifted += lift;
    }
    // Added after the loop and at the end, which keeps the list oldest first.
    fresh.push_back({number, now});
}
