/*
 * Plays the reveal of an opened chest as a chain in which each part sets off the next. Init takes
 * the stacks, SpawnFirstChest copies the portal, the opened portal brings the chest, and the
 * landed chest opens and asks for the first card. From there taps lead, and OnUpdate reads
 * `sequence` to decide what a tap does. The chest, card and portal components reach the reveal
 * through the shared `instance`, so it must be awake, and Init must have run, before
 * SpawnFirstChest.
 */
#include "game/rewards/chests/lucky_draw_manager.h"

#include "engine/animation/animator.h"
#include "engine/base/text.h"
#include "engine/base/time.h"
#include "engine/camera/camera_shake.h"
#include "engine/camera/virtual_camera.h"
#include "engine/input/input.h"
#include "engine/locale/locale.h"
#include "engine/render/lighting.h"
#include "engine/render/particle_system.h"
#include "engine/render/visual.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/cloudsave/db_data.h"
#include "game/core/framework.h"
#include "game/progression/equipment/equipment_card.h"
#include "game/rewards/chests/chest_controller.h"
#include "game/rewards/collect_item_view.h"
#include "game/ui/menu_manager.h"
#include "game/ui/town/town_ui_container.h"
#include "game/ui/tutorial/on_boarding_event_sender.h"
#include "game/ui/tutorial/tutorial_manager.h"

ENGINE_REGISTER(LuckyDrawManager);
ENGINE_REGISTER(LuckyChestController);
ENGINE_REGISTER(LuckyCardController);
ENGINE_REGISTER(LuckyHoleController);

using namespace engine;
using Sequence = LuckyDrawManager::Sequence;
using namespace ProjectVQ;

namespace {

const Vec3 kCardPlace{0, -350, -350}; ///< Where a new card comes to rest on the card canvas.
const Vec3 kSquashed{1.1F, 0.8F, 1.1F};
const Vec3 kStretched{0.8F, 1.2F, 0.8F};
constexpr float kBounceSeconds = 0.2F;
constexpr float kHoleClosesIn = 1;

std::string Amount(int amount)
{
    return Format("x{0}", amount);
}

/// Gold has no level, so its face shows no bar.
void SetUpGoldFace(EquipmentCard& card)
{
    card.SetUpGold();
    card.EnableProgressBar(false);
}

/// An item's or a hero's stack on a card face, as the player now holds it.
void SetUpFace(EquipmentCard& card, const ChestSlotBox& box)
{
    // A box with neither its hero nor its item leaves the face as it was. The player's collections
    // are read at the moment of the call, so loot counts on the face only if it is in the record
    // by then.
    if (box.chestSlotBoxType == ChestSlotBoxType::hero && box.characterData) {
        card.SetUp(*box.characterData);
    } else if (box.equip) {
        const Data::DBData& record = Record();
        card.SetUp(box.equip, record.GetEquipmentListCopy(), record.GetEquipedEquipmentListCopy());
    }
}

} // namespace

void LuckyDrawManager::Describe(Type<LuckyDrawManager>& type)
{
    type.Field("chests", &LuckyDrawManager::chests);
    type.Field("instructionText", &LuckyDrawManager::instructionText);
    type.Field("portal", &LuckyDrawManager::portal);
    type.Field("drawCountView", &LuckyDrawManager::drawCountView);
    type.Field("drawCountText", &LuckyDrawManager::drawCountText);
    type.Field("luckyCard", &LuckyDrawManager::luckyCard);
    type.Field("cardDrawCanvas", &LuckyDrawManager::cardDrawCanvas);
    type.Field("cardDrawCanvasGroup", &LuckyDrawManager::cardDrawCanvasGroup);
    type.Field("allCardsView", &LuckyDrawManager::allCardsView);
    type.Field("equipmentCards", &LuckyDrawManager::equipmentCards);
    type.Field("equipmentCardsAmount", &LuckyDrawManager::equipmentCardsAmount);
    type.Field("virtualCamera", &LuckyDrawManager::virtualCamera);
    type.Field("impulseSource", &LuckyDrawManager::impulseSource);
    type.Field("volume", &LuckyDrawManager::volume);
}

void LuckyDrawManager::OnWake()
{
    instance = this;
    if (virtualCamera) {
        virtualCameraNoise = virtualCamera->GetNode().Find<CameraNoise>();
    }
    if (volume) {
        bloom = volume->Find<Bloom>();
    }
    if (bloom) {
        bloom->SetEnabled(true);
    }
    if (TutorialManager::instance) {
        TutorialManager::instance->HideOpenChestTutorial();
    }
}

// `drawCount` counts down from the number of stacks, so the next stack sits at that number less
// `drawCount`. With 4 stacks the reveal takes index 0 at a count of 4, index 1 at 3 and index 3 at
// 1, and has none left at 0.
void LuckyDrawManager::Init(Rarity chestRarity, std::vector<ChestSlotBox> boxes)
{
    rarity = chestRarity;
    chestSlotBoxes = std::move(boxes);
    drawCount = Count(chestSlotBoxes);
    FillOverview();
}

// Fills the closing overview ahead of time; ShowAllDrawnCards later switches its view on. A card
// and an amount belong to the stack at their own index, so with 6 cards and 4 stacks the last two
// are switched off. Stacks beyond the number of cards do not appear in it.
void LuckyDrawManager::FillOverview()
{
    for (int index = 0; index < Count(equipmentCards); ++index) {
        const bool shown = index < Count(chestSlotBoxes);
        const Ref<EquipmentCard>& card = equipmentCards[index];
        card->GetNode().SetActive(shown);
        At(equipmentCardsAmount, index)->GetNode().SetActive(shown);
        if (!shown) {
            continue;
        }
        const ChestSlotBox& box = chestSlotBoxes[index];
        At(equipmentCardsAmount, index)->SetText(Amount(box.amount));
        // The first stack is the gold. A chest without gold takes back the activation above, so
        // that no empty gold card shows.
        if (index == 0) {
            card->GetNode().SetActive(box.amount != 0);
            SetUpGoldFace(*card);
        } else {
            SetUpFace(*card, box);
        }
    }
}

void LuckyDrawManager::SpawnFirstChest()
{
    instructionText->SetActive(false);
    portal->Copy({.parent = GetNode()});
    SpawnChest();
}

void LuckyDrawManager::SpawnChest()
{
    sequence = Sequence::spawnChest;
    SetCamNoise(0, 0);
    // The enum's value is the index of the template. A rarity without a template spawns no chest,
    // and then no card follows, because the chest asks for the first one.
    const int index = static_cast<int>(rarity);
    if (index < 0 || index >= Count(chests)) {
        return;
    }
    myLuckyChest = Spawn(chests[index], {.parent = GetNode()});
    newChest = &myLuckyChest->GetNode();
}

// Gold of 0 gets no card but must still be counted, or SpawnCard would take index 0 for an item.
// With amounts 0, 3 and 5 the count goes from 3 to 2, and SpawnCard shows the 3 at index 1. If
// that gold is the sole stack, the count reaches 0, SpawnCard returns, and the next tap goes to
// the overview.
void LuckyDrawManager::SpawnFirstCard()
{
    OnBoardingEventSender::SendEventChain({"Onboarding:TutorialDrawStarted"});
    const int gold = At(chestSlotBoxes, Count(chestSlotBoxes) - drawCount).amount;
    drawCountView->SetActive(true);
    if (gold == 0) {
        CountDrawn();
        SpawnCard();
        return;
    }
    NewCard().SetUpGoldCard(gold);
    CountDrawn();
}

void LuckyDrawManager::SpawnCard()
{
    if (drawCount <= 0) {
        return;
    }
    const ChestSlotBox& box = At(chestSlotBoxes, Count(chestSlotBoxes) - drawCount);
    NewCard().SetUpEquipmentCard(box);
    // Counted last, because the index above needs the old count, and because NewCard sets
    // `cardAppearing`, which would overwrite the `showAllDrawnCards` that comes with the last
    // stack.
    CountDrawn();
}

LuckyCardController& LuckyDrawManager::NewCard()
{
    sequence = Sequence::cardAppearing;
    // The previous card is sent back while `spawnedCard` still points to it; after the next line
    // the reveal can no longer reach it.
    HideCard();
    spawnedCard = Spawn(luckyCard, {.parent = cardDrawCanvas});
    spawnedCard->GetNode().SetLocalPosition(kCardPlace);
    return *spawnedCard;
}

// At 0 the sequence moves on at once, so a tap may go to the overview while the last card is still
// appearing.
void LuckyDrawManager::CountDrawn()
{
    --drawCount;
    drawCountText->SetText(std::to_string(drawCount));
    if (drawCount <= 0) {
        sequence = Sequence::showAllDrawnCards;
    }
}

// Ends the wait in which taps are ignored. After the last card the count is 0 and
// `showAllDrawnCards` must stand, since `canDrawCard` would have no stack to draw.
void LuckyDrawManager::OnAppear()
{
    if (drawCount > 0) {
        sequence = Sequence::canDrawCard;
    }
}

// The count serves as depth. With 4 stacks the gold goes back at 3 and the next two cards at 2 and
// 1, which gives them the sorting orders -3, -2 and -1, so the older card lies deeper. Before the
// first card there is nothing to hide.
void LuckyDrawManager::HideCard()
{
    if (spawnedCard) {
        spawnedCard->SendToBack(drawCount);
    }
}

void LuckyDrawManager::ShowAllDrawnCards()
{
    HideCard();
    // The drawn cards were sent back but not destroyed, so their shared canvas group hides them
    // together.
    cardDrawCanvasGroup->SetAlpha(0);
    allCardsView->SetActive(true);
    timer = 0;
    sequence = Sequence::showingAll;
}

void LuckyDrawManager::OnUpdate()
{
    // Runs before the input check, which returns on frames without a tap and would stop the timer.
    if (sequence == Sequence::showingAll) {
        timer += Time::Delta();
        if (timer >= kShowAllFor) {
            sequence = Sequence::end;
        }
    }
    if (!Input::WasPointerReleased()) {
        return;
    }
    // A tap does one step. In the states not listed it is dropped, such as while a card appears or
    // before the overview has stood for half a second, so quick tapping cannot skip a stack.
    switch (sequence) {
    case Sequence::canDrawCard:
        myLuckyChest->SpitCard();
        SpawnCard();
        break;
    case Sequence::showAllDrawnCards:
        ShowAllDrawnCards();
        break;
    case Sequence::end:
        Close();
        break;
    default:
        break;
    }
}

void LuckyDrawManager::Close()
{
    // Once, though the tap that closes may be seen again before the reveal is gone.
    sequence = Sequence::spawnPortal;
    // Else the town's camera would start from this one, high above the town, and fly back.
    if (virtualCamera) {
        virtualCamera->SetEnabled(false);
    }
    MenuManager::instance->CloseLuckDrawView();
    GetNode().Destroy();
    OnBoardingEventSender::SendEventChain({"Onboarding:TutorialDrawEnded"});
    // Tells the town's listeners that the reveal is over. After the tutorial chest this is what
    // brings the menu canvas back.
    if (const auto view = GetTownView<ProjectVQ::UI::CollectItemView>(); view && view->caseByCaseEnd.Count() > 0) {
        view->caseByCaseEnd.Raise();
    }
}

// Without a noise component on the camera's node the call does nothing.
void LuckyDrawManager::SetCamNoise(float amplitude, float frequency)
{
    if (virtualCameraNoise) {
        virtualCameraNoise->SetGains(amplitude, frequency);
    }
}

// The chest

void LuckyChestController::Describe(Type<LuckyChestController>& type)
{
    type.Field("chestParent", &LuckyChestController::chestParent);
    type.Field("jumpAnimator", &LuckyChestController::jumpAnimator);
    type.Field("shakeMagnitude", &LuckyChestController::shakeMagnitude);
    type.Field("shakeDuration", &LuckyChestController::shakeDuration);
    type.Field("chestView", &LuckyChestController::chestView);
    type.Field("openChestAnticipationTime", &LuckyChestController::openChestAnticipationTime);
    type.Field("chestGlow", &LuckyChestController::chestGlow);
    type.Action("ChestLand", &LuckyChestController::ChestLand);
}

void LuckyChestController::ChestLand()
{
    chestLanded = true;
    if (chestGlow) {
        chestGlow->Play();
    }
    OpenChest();
}

// The first card waits for the squash: after `openChestAnticipationTime` the callback springs the
// chest back, plays the opening and asks for the card. `chestOpened` is set before that wait, so a
// SpitCard in between bounces the chest and does not open it twice.
void LuckyChestController::OpenChest()
{
    chestOpened = true;
    jumpAnimator->SetEnabled(false);
    const bool epic = LuckyDrawManager::instance->rarity == LuckyDrawManager::Rarity::epic;
    // The strength goes before the seconds, so the defaults shake the chest by 0.2 for 0.3
    // seconds.
    Tween::ShakePosition(*chestParent, shakeDuration, shakeMagnitude);
    if (epic) {
        chestView->epicChargeFX->Play();
    }
    Tween::Scale(*chestParent, kSquashed, openChestAnticipationTime).OnComplete(*this, [this, epic] {
        Tween::Scale(*chestParent, Vec3(1), kBounceSeconds);
        // Fetched again, since the reveal may have gone during the squash. The chest then still
        // opens, but no card is asked for.
        const auto reveal = LuckyDrawManager::instance;
        if (epic && reveal) {
            // The reveal's own shake source, reached through it.
            reveal->GetNode().FindInChildren<ImpulseSource>()->Generate();
        }
        chestView->animator->Play("Open");
        chestView->openPFX->Play();
        if (reveal) {
            reveal->SpawnFirstCard();
        }
    });
}

// A drawing tap normally finds the chest open, because taps draw only after the first card, which
// OpenChest itself brings.
void LuckyChestController::SpitCard()
{
    if (!chestOpened) {
        OpenChest();
        return;
    }
    Burst();
}

void LuckyChestController::Burst()
{
    chestView->openPFX->Play();
    Tween::Scale(*chestParent, kStretched, kBounceSeconds).Then(Tween::Scale(*chestParent, Vec3(1), kBounceSeconds));
}

// A card

void LuckyCardController::Describe(Type<LuckyCardController>& type)
{
    type.Field("animator", &LuckyCardController::animator);
    type.Field("descCanvasGroup", &LuckyCardController::descCanvasGroup);
    type.Field("canvas", &LuckyCardController::canvas);
    type.Field("glowPFX", &LuckyCardController::glowPFX);
    type.Field("color", &LuckyCardController::color);
    type.Field("frame", &LuckyCardController::frame);
    type.Field("cardBack", &LuckyCardController::cardBack);
    type.Field("equipmentCard", &LuckyCardController::equipmentCard);
    type.Field("cardNameText", &LuckyCardController::cardNameText);
    type.Field("equipmentCardAmount", &LuckyCardController::equipmentCardAmount);
    type.Action("OnAppear", &LuckyCardController::OnAppear);
}

void LuckyCardController::SetUpGoldCard(int amount)
{
    SetUpGoldFace(*equipmentCard);
    ShowText(Locale::Translate("Handful of Gold"), amount);
}

// An item's stack looks its name up under a prefix and tints the frame by the stack's `type`. A
// hero's name is itself the key, and the frame keeps the template's color. A stack without its
// item or hero leaves the card as the template has it.
void LuckyCardController::SetUpEquipmentCard(const ChestSlotBox& chestSlotBox)
{
    if (chestSlotBox.chestSlotBoxType == ChestSlotBoxType::weapon && chestSlotBox.equip) {
        frame->SetColor(At(color, chestSlotBox.type));
        SetUpFace(*equipmentCard, chestSlotBox);
        ShowText(Locale::Translate("Equipments/EquipmentName_" + chestSlotBox.equip->Name), chestSlotBox.amount);
    } else if (chestSlotBox.chestSlotBoxType == ChestSlotBoxType::hero && chestSlotBox.characterData) {
        SetUpFace(*equipmentCard, chestSlotBox);
        ShowText(Locale::Translate(chestSlotBox.characterData->Name), chestSlotBox.amount);
    }
}

void LuckyCardController::ShowText(const std::string& name, int amount)
{
    cardNameText->SetText(name);
    equipmentCardAmount->SetText(Amount(amount));
}

void LuckyCardController::SendToBack(int i)
{
    animator->Play("Disappear");
    cardBack->SetActive(false);
    canvas->SetSortingOrder(-i);
    if (glowPFX) {
        glowPFX->SetActive(false);
    }
}

void LuckyCardController::OnAppear()
{
    if (LuckyDrawManager::instance) {
        LuckyDrawManager::instance->OnAppear();
    }
}

// The portal

void LuckyHoleController::Describe(Type<LuckyHoleController>& type)
{
    type.Field("emissionRate", &LuckyHoleController::emissionRate);
    type.Field("hole", &LuckyHoleController::hole);
    type.Field("holeScaleRate", &LuckyHoleController::holeScaleRate);
    type.Field("holeMat", &LuckyHoleController::holeMat);
    type.Field("holeSizeThreshold", &LuckyHoleController::holeSizeThreshold);
    type.Field("sparkFXs", &LuckyHoleController::sparkFXs);
    type.Field("smokeFXs", &LuckyHoleController::smokeFXs);
    type.Field("ringSparks", &LuckyHoleController::ringSparks);
    type.Field("sparkSpinAccerlerate", &LuckyHoleController::sparkSpinAccerlerate);
    type.Field("sparkScaleRate", &LuckyHoleController::sparkScaleRate);
    type.Field("magicRingFX", &LuckyHoleController::magicRingFX);
    type.Field("soulPFX", &LuckyHoleController::soulPFX);
    type.Action("ScaleHole", &LuckyHoleController::ScaleHole);
    type.Action("SetPortalToOpened", &LuckyHoleController::SetPortalToOpened);
    type.Action("CloseHole", &LuckyHoleController::CloseHole);
}

// The hole starts closed and the rings with it, so that neither shows at full size before the
// first ScaleHole.
void LuckyHoleController::OnWake()
{
    hole->SetLocalScale(Vec3(0));
    MatchRings();
}

void LuckyHoleController::OnStart()
{
    soulPFX->SetEmissionRate(0);
    SetHoleThreshold();
}

// Picks the hole's size and speed by the chest's rarity. An epic hole grows at 0.5, half as fast
// as a medium or large one. A small chest has no entry, so the component's own values stay, as
// they do without a reveal.
void LuckyHoleController::SetHoleThreshold()
{
    using Rarity = LuckyDrawManager::Rarity;
    struct Size {
        float threshold, rate;
    };
    static const std::map<Rarity, Size> kSizes{
        {Rarity::medium, {1.0F, 1.0F}}, {Rarity::large, {1.4F, 1.0F}}, {Rarity::epic, {1.8F, 0.5F}}};
    if (!LuckyDrawManager::instance) {
        return;
    }
    if (const auto size = kSizes.find(LuckyDrawManager::instance->rarity); size != kSizes.end()) {
        holeSizeThreshold = size->second.threshold;
        holeScaleRate = size->second.rate;
    }
}

void LuckyHoleController::OnUpdate()
{
    SetHoleVFX();
}

// Turns `emissionRate` into effects each frame. At a rate of 60 the sparks get 60 and the smoke
// 30. An epic reveal also gets camera noise of 0.6 and, once the hole's scale is above 1, a rate
// of 5 for `soulPFX`.
void LuckyHoleController::SetHoleVFX()
{
    constexpr float kSoulShare = 12;
    constexpr float kNoiseShare = 100;
    const auto& reveal = LuckyDrawManager::instance;
    if (reveal && reveal->rarity == LuckyDrawManager::Rarity::epic) {
        if (hole->LocalScale().x > 1) {
            soulPFX->SetEmissionRate(emissionRate / kSoulShare);
        }
        reveal->SetCamNoise(emissionRate / kNoiseShare, emissionRate / kNoiseShare);
    }
    // ScaleHole with a negative amount can carry the rate below zero, where an emission rate has
    // no meaning.
    emissionRate = std::max(emissionRate, 0.0F);
    for (const auto& spark : sparkFXs) {
        spark->SetEmissionRate(emissionRate);
    }
    for (const auto& smoke : smokeFXs) {
        smoke->SetEmissionRate(emissionRate * 0.5F);
    }
    // A negative amount can also push the scale past zero, which would mirror the hole. This is
    // put right before MatchRings copies the size.
    if (hole->LocalScale().x <= 0) {
        hole->SetLocalScale(Vec3(0));
    }
    MatchRings();
}

// Each step is scaled by the frame's time, so the growth is even only if the animation calls this
// once a frame. With `holeScaleRate` 0.5, an amount of 1 and a frame of 0.02 seconds, the scale
// grows by 0.01. A negative amount shrinks the hole and lowers the rate.
void LuckyHoleController::ScaleHole(float amount)
{
    const float seconds = Time::Delta();
    emissionRate += sparkScaleRate * amount * seconds;
    ringSparks->SetLocalEuler(ringSparks->LocalEuler() + Vec3(0, sparkSpinAccerlerate * seconds * amount, 0));
    hole->SetLocalScale(hole->LocalScale() + Vec3(holeScaleRate * seconds * amount));
    if (holeMat) {
        constexpr float kEdgePerScale = 14;
        constexpr float kEdgeBase = 2;
        // The edge follows the scale just set: 2 for a closed hole, 9 at a scale of 0.5 and 16 at
        // 1.
        holeMat->OwnMaterial()->SetFloat("_Edge", hole->LocalScale().x * kEdgePerScale + kEdgeBase);
    }
}

void LuckyHoleController::SetPortalToOpened()
{
    if (LuckyDrawManager::instance) {
        LuckyDrawManager::instance->SpawnChest();
    }
    holeOpened = true;
}

// The rings need no tween of their own, because OnUpdate copies the shrinking size to them each
// frame.
void LuckyHoleController::CloseHole()
{
    Tween::Scale(*hole, 0, kHoleClosesIn);
}

// One axis stands for all three, since the hole is scaled evenly.
void LuckyHoleController::MatchRings() const
{
    const Vec3 size(hole->LocalScale().x);
    ringSparks->SetLocalScale(size);
    magicRingFX->SetLocalScale(size);
}
