/*
 * Shows a fighter's statuses through tint, animation speed and copies of effect templates placed
 * at its head, body or feet. The members for the live copies also record what is showing:
 * depending on the status, a repeated start replaces the copy, restarts it or is ignored. An
 * ending destroys the copy, lets it fade, or stops it and keeps it for next time. Tint, animation
 * speed and agent speed are shared between the statuses, and the last call decides them.
 */
#include "game/combat/statuses/status_effect.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/render/particle_system.h"
#include "engine/render/visual.h"
#include "game/combat/ai/ai_variable_bool.h"
#include "game/combat/characters/hero.h"
#include "game/combat/feedback/combat_feedback_manager.h"
#include "game/combat/projectiles/bullet_spawner.h"

namespace ProjectVQ {

using namespace engine;
using Bullet::BulletSpawner;

namespace {

// Share of the normal animation speed under Chill and Stun.
constexpr float kSlowed = 0.5F;
constexpr float kWalkAfterStatus = 3.5F; ///< Metres a second, until the fighter's next task sets its own.
// Seconds. FadeOut also gives particles this long to die away, so a longer-lived effect would be
// cut off.
constexpr float kFlashTime = 3;
constexpr float kShortFlashTime = 2;

/// Empty for a fighter that lacks the template.
Ref<Node> Place(const Ref<Node>& effect, const Ref<Node>& point)
{
    if (!effect) {
        return {};
    }
    Node& copy = effect->Copy({.parent = point, .position = point->Position()});
    copy.SetLocalScale(point->LocalScale());
    return copy;
}

// Hands the copy back so that a caller can still change it, as UnFreeze does with its parent.
Ref<Node> Flash(const Ref<Node>& effect, const Ref<Node>& point, float seconds = kFlashTime)
{
    const Ref<Node> copy = Place(effect, point);
    if (copy) {
        copy->DestroyAfter(seconds);
    }
    return copy;
}

void Discard(Ref<Node>& copy)
{
    // The reference is emptied along with the destruction, so a second call finds nothing to do.
    if (const Ref<Node> node = std::exchange(copy, nullptr)) {
        node->Destroy();
    }
}

/// Switches an effect's particles, and the spawner of its damage if it has one.
void Run(const Ref<Node>& copy, bool running)
{
    if (!copy) {
        return;
    }
    for (const auto& particles : copy->FindAllInChildren<ParticleSystem>()) {
        running ? particles->Play() : particles->Stop();
    }
    // Switched together with the particles, since a stopped copy may be kept and its spawner would
    // otherwise stay enabled.
    if (const auto spawner = copy->FindInChildren<BulletSpawner>()) {
        spawner->SetEnabled(running);
    }
}

/// Lets the particles die away, and then clears the copy up.
void FadeOut(Ref<Node>& copy)
{
    // Emptied at once, so a status that starts again during the fade gets a copy of its own and
    // the old one still goes away on time.
    if (const Ref<Node> node = std::exchange(copy, nullptr)) {
        Run(node, false);
        node->DestroyAfter(kFlashTime);
    }
}

/// A status given twice shows once, so that its end finds all there is.
void Renew(Ref<Node>& copy, const Ref<Node>& effect, const Ref<Node>& point)
{
    // Overwriting the reference alone would leave the old copy in the scene with nothing to end
    // it.
    Discard(copy);
    copy = Place(effect, point);
}

// Places the copy on the first call and only switches it on again on later ones. SetOwner, which
// sets the spawner firing, is not repeated, so `owner` matters on the first call alone.
void StartOrReplay(Ref<Node>& copy, const Ref<Node>& effect, const Ref<Node>& point, const Ref<Character>& owner)
{
    if (copy) {
        Run(copy, true);
        return;
    }
    copy = Place(effect, point);
    if (const auto spawner = copy ? copy->FindInChildren<BulletSpawner>() : nullptr) {
        spawner->SetOwner(owner);
    }
}

} // namespace

ENGINE_REGISTER(StatusEffect);

void StatusEffect::Describe(Type<StatusEffect>& type)
{
    using Self = StatusEffect;
    type.Field("character", &Self::character);
    type.Field("headTransform", &Self::headTransform);
    type.Field("bodyTransform", &Self::bodyTransform);
    type.Field("feetTransform", &Self::feetTransform);

    type.Field("defaultColor", &Self::defaultColor);
    type.Field("attackUpTextColor", &Self::attackUpTextColor);
    type.Field("igniteColor", &Self::igniteColor);
    type.Field("chillColor", &Self::chillColor);
    type.Field("freezeColor", &Self::freezeColor);
    type.Field("poisonColor", &Self::poisonColor);
    type.Field("freezeTextColor", &Self::freezeTextColor);
    type.Field("chillTextColor", &Self::chillTextColor);
    type.Field("poisonTextColor", &Self::poisonTextColor);
    type.Field("stunTextColor", &Self::stunTextColor);
    type.Field("igniteTextColor", &Self::igniteTextColor);
    type.Field("isPoison", &Self::isPoison);

    type.Field("attackUpPFX", &Self::attackUpPFX);
    type.Field("ignitePFX", &Self::ignitePFX);
    type.Field("frostHitFX", &Self::frostHitFX);
    type.Field("freezePFX", &Self::freezePFX);
    type.Field("iceExplodePFX", &Self::iceExplodePFX);
    type.Field("poisonHitFX", &Self::poisonHitFX);
    type.Field("poisionPFX", &Self::poisionPFX);
    type.Field("stunPFX", &Self::stunPFX);
    type.Field("stunHitFX", &Self::stunHitFX);
    type.Field("fearPFX", &Self::fearPFX);
    type.Field("fearHitFX", &Self::fearHitFX);
    type.Field("bleedPFX", &Self::bleedPFX);
    type.Field("manaUpPFX", &Self::manaUpPFX);
    type.Field("lightUpPFX", &Self::lightUpPFX);
    type.Field("stillWaterPFX", &Self::stillWaterPFX);
    type.Field("confusPFX", &Self::confusPFX);
    type.Field("healPFX", &Self::healPFX);
    type.Field("executePFX", &Self::executePFX);
    type.Field("lifeStealPFX", &Self::lifeStealPFX);
    type.Field("manaStealPFX", &Self::manaStealPFX);
}

// Looks for the animator below the character's node but for the agent on the node itself. Either
// may be absent, and the methods here test for them before use.
void StatusEffect::OnWake()
{
    if (!character) {
        return;
    }
    animator = character->GetNode().FindInChildren<Animator>();
    agent = character->GetNode().Find<NavAgent>();
    if (animator) {
        renderers = animator->GetNode().FindAllInChildren<Visual>();
    }
}

// Sets all four speed parameters alike: 1 is normal and 0 holds the pose.
void StatusEffect::SetCharacterAnimSpeed(float speed)
{
    if (animator) {
        for (const char* name : {Character::anim_animSpeed, Character::anim_movementAnimSpeed,
                                 Character::anim_attackAnimSpeed, Character::anim_CastSpeed}) {
            animator->SetFloat(name, speed);
        }
    }
}

void StatusEffect::RestoreWalk()
{
    if (animator) {
        // Resets the general parameter only. UnFreeze and UnStun, whose starts changed all four,
        // call SetCharacterAnimSpeed as well.
        animator->SetFloat(Character::anim_animSpeed, 1);
    }
    if (agent) {
        agent->SetSpeed(kWalkAfterStatus);
    }
}

void StatusEffect::AttackUp()
{
    Renew(clonedAttackUpPFX, attackUpPFX, feetTransform);
    CombatFeedbackManager::Instance->CreateStatusEffectText(character->GetNode(), attackUpTextColor, "Might");
}

void StatusEffect::UnAttackUp()
{
    FadeOut(clonedAttackUpPFX);
}

void StatusEffect::Ignite()
{
    character->SetTintColor(igniteColor);
    // The hero owns what the flames fire, whereas Bleed and StillWater name the fighter itself.
    StartOrReplay(clonedIgnitePFX, ignitePFX, feetTransform, Hero::Instance);
    igniteBulletSpawner = clonedIgnitePFX ? clonedIgnitePFX->FindInChildren<BulletSpawner>() : nullptr;
}

void StatusEffect::UnIgnite()
{
    // A fighter that was never alight keeps its tint. The copy is stopped but not released, so the
    // next Ignite restarts it.
    if (clonedIgnitePFX) {
        character->SetTintColor(defaultColor);
        Run(clonedIgnitePFX, false);
    }
}

// Keeps no copy: what lasts is the tint and the slower animation, and the agent's speed is left
// alone.
void StatusEffect::Chill()
{
    Flash(frostHitFX, bodyTransform);
    character->SetTintColor(chillColor);
    SetCharacterAnimSpeed(kSlowed);
}

void StatusEffect::UnChill()
{
    character->SetTintColor(defaultColor);
    SetCharacterAnimSpeed(1);
}

void StatusEffect::Freeze()
{
    // A live copy means already frozen, so a second call adds no further flash. UnFreeze has to
    // release the copy before the effect can be placed again.
    if (clonedFreezePFX) {
        return;
    }
    character->characterBool->isFrozen = true;
    Flash(frostHitFX, bodyTransform);
    character->SetTintColor(freezeColor);
    SetCharacterAnimSpeed(0);
    if (agent) {
        agent->SetSpeed(0);
    }
    clonedFreezePFX = Place(freezePFX, feetTransform);
}

void StatusEffect::UnFreeze()
{
    character->SetTintColor(defaultColor);
    character->characterBool->isFrozen = false;
    SetCharacterAnimSpeed(1);
    // Freeze set the agent's speed to 0, and without this the fighter would stay rooted.
    RestoreWalk();
    // Ice bursts only if there was some, so this test has to come before the copy is discarded.
    if (const Ref<Node> shards = clonedFreezePFX ? Flash(iceExplodePFX, bodyTransform) : nullptr) {
        // Detached, so that the shards stay where they burst and do not follow the fighter.
        shards->SetParent(nullptr);
    }
    Discard(clonedFreezePFX);
}

void StatusEffect::Poision()
{
    // Ignored while the copy lives, as in Freeze, so repeated doses do not flash again.
    if (clonedPosionPFX) {
        return;
    }
    Flash(poisonHitFX, bodyTransform, kShortFlashTime);
    character->SetTintColor(poisonColor);
    clonedPosionPFX = Place(poisionPFX, bodyTransform);
}

void StatusEffect::UnPoision()
{
    character->SetTintColor(defaultColor);
    RestoreWalk();
    Discard(clonedPosionPFX);
}

// Unlike Freeze, a repeated stun starts over, with a new copy, another flash and the hit animation
// triggered again.
void StatusEffect::Stun()
{
    Renew(clonedStunPFX, stunPFX, headTransform);
    Flash(stunHitFX, headTransform, kShortFlashTime);
    if (animator) {
        animator->SetTrigger(Character::anim_Hit);
    }
    SetCharacterAnimSpeed(kSlowed);
}

void StatusEffect::UnStun()
{
    RestoreWalk();
    Discard(clonedStunPFX);
    SetCharacterAnimSpeed(1);
}

// Purely a display: neither tint nor speed changes, so UnFear has just the copy to remove.
void StatusEffect::Fear()
{
    Renew(clonedfearPFX, fearPFX, headTransform);
    Flash(fearHitFX, bodyTransform);
}

void StatusEffect::UnFear()
{
    Discard(clonedfearPFX);
}

void StatusEffect::Bleed()
{
    StartOrReplay(clonedBleedFX, bleedPFX, bodyTransform, character);
    // With no template there is no copy, and the two members below keep what they held.
    if (clonedBleedFX) {
        bleedSpawner = clonedBleedFX->FindInChildren<BulletSpawner>();
        bleedPFXs = clonedBleedFX->FindAllInChildren<ParticleSystem>();
    }
}

void StatusEffect::UnBleed()
{
    // The stopped copy stays for the next Bleed. Run accepts an empty reference, so ending a bleed
    // that never began does nothing.
    Run(clonedBleedFX, false);
}

void StatusEffect::ManaUp()
{
    Renew(cloneManaUpPFX, manaUpPFX, feetTransform);
}

void StatusEffect::UnManaUp()
{
    FadeOut(cloneManaUpPFX);
}

void StatusEffect::LightUp()
{
    Renew(cloneLightUpPFX, lightUpPFX, bodyTransform);
}

void StatusEffect::UnLightUp()
{
    FadeOut(cloneLightUpPFX);
}

void StatusEffect::StillWater()
{
    // Restarted and not renewed, as this effect may carry a spawner, which then keeps its owner.
    StartOrReplay(cloneStillWaterPFX, stillWaterPFX, feetTransform, character);
}

void StatusEffect::UnStillWater()
{
    Run(cloneStillWaterPFX, false);
}

void StatusEffect::Confuse()
{
    Place(confusPFX, headTransform);
}

// The flash removes itself, so no reference is kept and UnHeal has nothing to do. Heals in quick
// succession each show their own copy.
void StatusEffect::Heal()
{
    Flash(healPFX, feetTransform);
}

void StatusEffect::Execute()
{
    Flash(executePFX, feetTransform);
}

void StatusEffect::LifeSteal()
{
    Flash(lifeStealPFX, feetTransform);
}

void StatusEffect::ManaSteal()
{
    Flash(manaStealPFX, bodyTransform);
}

} // namespace ProjectVQ
