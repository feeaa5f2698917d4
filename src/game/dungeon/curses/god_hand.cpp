/*
 * Raises a hand that holds ability cards, spins the cards once it is up, and lowers the hand when
 * the player touches a trigger. OpenHand leads to SetUp and RollAbility on each card when its
 * tween completes, and GodHandTrigger leads to CloseHand. The motion comes from tweens and
 * animator clips, so these methods return before the movement they start has ended.
 */
#include "game/dungeon/curses/god_hand.h"

#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/locale/locale.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/ui/toasts/hint_view.h"

using namespace engine;

namespace ProjectVQ {

namespace {

// Local offsets of the hand. A closed hand rests at -2, between the open height of -0.1 and the
// start at -7.
const Vec3 kHandBelow{0, -7, 0};
const Vec3 kHandOpen{0, -0.1F, 0};
const Vec3 kHandClosed{0, -2, 0};
constexpr float kRiseSeconds = 0.7F;
constexpr float kCloseSeconds = 0.5F;
constexpr float kFingerShakeSeconds = 0.1F;
constexpr float kFingerShakeStrength = 0.1F;
constexpr float kReelEnd = -250;
constexpr float kNameFadeSeconds = 0.5F;

} // namespace

ENGINE_REGISTER(GodHand);
ENGINE_REGISTER(GodHandTrigger);
ENGINE_REGISTER(AbilityCard);

void GodHand::Describe(Type<GodHand>& type)
{
    type.Field("hand", &GodHand::hand);
    type.Field("middleFinger", &GodHand::middleFinger);
    type.Field("animator", &GodHand::animator);
    type.Field("gainPowerFX", &GodHand::gainPowerFX);
    type.Field("middleFingerHighlightPFX", &GodHand::middleFingerHighlightPFX);
    type.Field("abilityCards", &GodHand::abilityCards);
    type.Field("appearPFXs", &GodHand::appearPFXs);
    type.Action("OpenHand", &GodHand::OpenHand);
    type.Action("CloseHand", &GodHand::CloseHand);
    type.Action("PlayAnim", &GodHand::PlayAnim);
}

void GodHand::OpenHand()
{
    // Puts the hand back at the bottom first, so that opening it again plays the whole rise.
    hand->SetLocalPosition(kHandBelow);
    animator->Play("OpenHand");
    for (const Ref<ParticleSystem>& effect : appearPFXs) {
        effect->Play();
    }
    // The cards wait for the end of the rise. Each is set up before it rolls, because SetUp hides
    // the name that the end of the roll fades in.
    Tween::MoveLocal(*hand, kHandOpen, kRiseSeconds).Eased(Ease::OutQuad).OnComplete(*this, [this] {
        Log::Info("Enable Cards");
        for (const Ref<AbilityCard>& card : abilityCards) {
            card->SetUp();
            card->RollAbility();
        }
    });
}

void GodHand::CloseHand()
{
    Tween::MoveLocal(*hand, kHandClosed, kCloseSeconds).Eased(Ease::InQuad);
    animator->Play("CloseHand");
    gainPowerFX->Play();
    HintView::instance->PlayHint("Increase damage for each missing health.");
}

// A registered action that forwards to the finger highlight, so animation data can refer to it by
// the name PlayAnim.
void GodHand::PlayAnim()
{
    HighLightMiddleFinger();
}

void GodHand::HighLightMiddleFinger()
{
    middleFingerHighlightPFX->Play();
    Tween::ShakePosition(*middleFinger, kFingerShakeStrength, kFingerShakeSeconds);
}

void GodHandTrigger::Describe(Type<GodHandTrigger>& type)
{
    type.Field("godHand", &GodHandTrigger::godHand);
}

void GodHandTrigger::OnTriggerEnter(Collider& other)
{
    // Colliders without the Player tag are ignored, and so is the player while no hand is
    // assigned. Each entry that passes runs the whole of CloseHand again, with its effect and
    // hint.
    if (other.GetNode().HasTag("Player") && godHand) {
        godHand->CloseHand();
    }
}

void AbilityCard::Describe(Type<AbilityCard>& type)
{
    type.Field("targetYPos", &AbilityCard::targetYPos);
    type.Field("rollTime", &AbilityCard::rollTime);
    type.Field("slotPanel", &AbilityCard::slotPanel);
    type.Field("abilitySprites", &AbilityCard::abilitySprites);
    type.Field("abilityIcons", &AbilityCard::abilityIcons);
    type.Field("abilityNameText", &AbilityCard::abilityNameText);
    type.Field("textCanvasGroup", &AbilityCard::textCanvasGroup);
    type.Field("frame", &AbilityCard::frame);
    type.Field("randomColor", &AbilityCard::randomColor);
}

void AbilityCard::SetUp()
{
    textCanvasGroup->SetAlpha(0);
    // Each icon draws its sprite separately, so one sprite can show up on several icons of the
    // same reel.
    for (const Ref<Image>& icon : abilityIcons) {
        icon->SetSprite(Random().Pick(abilitySprites));
    }
    frame->SetColor(Random().Pick(randomColor));
}

void AbilityCard::RollAbility()
{
    // Returns the reel to its start, so that a repeated roll travels the full way to kReelEnd in
    // rollTime seconds.
    slotPanel->SetLocalPosition({0, targetYPos, 0});
    Tween::MoveLocal(*slotPanel, {0, kReelEnd, 0}, rollTime).Eased(Ease::OutQuad).OnComplete(*this, [this] {
        // The name is set while its canvas group is still at the zero alpha from SetUp, so the
        // text appears only through the fade.
        abilityNameText->SetText(Locale::Translate("Heavy Hitter"));
        Tween::Fade(*textCanvasGroup, 1, kNameFadeSeconds);
    });
}

} // namespace ProjectVQ
