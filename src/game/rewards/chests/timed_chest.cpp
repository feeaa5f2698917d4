/*
 * Runs one chest slot in town, from its stored state to the reveal of its loot. The slot's saved
 * state decides what is shown and what a press does: a chest arrives, waits for a tap, counts down
 * to its deadline, becomes ready and is opened. Init must come first, as it makes the button and
 * the model that the later steps use. The countdown starts from server time and then runs on frame
 * time. The chests near the hero share the list `interactingInstance`, from which the nearest is
 * offered on the interact button.
 */
#include "game/rewards/chests/timed_chest.h"

#include "engine/animation/animator.h"
#include "engine/base/text.h"
#include "engine/locale/locale.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphics/text.h"
#include "game/cloudsave/db_modifier.h"
#include "game/combat/characters/hero.h"
#include "game/core/framework.h"
#include "game/core/startup/game_mananger.h"
#include "game/core/ui/general_loading_screen.h"
#include "game/dungeon/dungeon_manager.h"
#include "game/rewards/chests/chest_menu_view.h"
#include "game/rewards/chests/chest_slot_manager.h"
#include "game/rewards/chests/lucky_draw_manager.h"
#include "game/rewards/chests/world_space_button_timed_chest.h"
#include "game/rewards/collect_item_view.h"
#include "game/ui/hud/skill_button_view_manager.h"
#include "game/ui/menu_manager.h"
#include "game/ui/town/town_ui_container.h"
#include "game/ui/tutorial/on_boarding_event_sender.h"

ENGINE_REGISTER(TimedChest);

using namespace engine;
using namespace ProjectVQ::Data;

namespace {

constexpr float kHoleOpensIn = 0.8F;
constexpr float kHoleClosesIn = 0.5F;
constexpr float kJumpDelay = 0.4F;
constexpr float kJumpFromDepth = 2;
constexpr float kJumpHeight = 1.5F;
constexpr float kJumpStepSeconds = 0.2F; ///< Each of rising, falling and the shake on landing.
constexpr float kLandingShake = 0.2F;
constexpr float kRevealDelay = 0.5F; ///< Real seconds between the written loot and the reveal.

/// By the chest's type. A legendary chest keeps the label's own.
constexpr std::array kTierColors{"#0055FF", "#BA6D00", "#FF4A0D"};

} // namespace

void TimedChest::Describe(Type<TimedChest>& type)
{
    type.Extends<ChestController>();
    type.Field("spawnHole", &TimedChest::spawnHole);
    type.Field("rarityChests", &TimedChest::rarityChests);
    type.Field("navmeshObstacle", &TimedChest::navmeshObstacle);
    type.Field("canvas", &TimedChest::canvas);
    type.Field("chestTierText", &TimedChest::chestTierText);
    type.Field("interactHintObject", &TimedChest::interactHintObject);
    type.Action("ChestJumpTapToOpen", &TimedChest::ChestJumpTapToOpen);
    type.Action("ChestJumpReadyToOpen", &TimedChest::ChestJumpReadyToOpen);
}

void TimedChest::DeductTime() const
{
    m_TimedChestButton->remainingTimeText->SetText(timedChestSaveData->deadLine.value_or(""));
}

// Splits the time into hours, minutes and seconds, and leaves out the hours when they are 0 unless
// the flag asks for them. 3725 seconds are 62 whole minutes, so 1 hour, 2 minutes and 5 seconds,
// shown as "1:02:05"; 90 seconds give "01:30", or "0:01:30" with the flag. For 59.7 the rest is
// held at 59, which gives "00:59".
std::string TimedChest::TimeFormatter(float seconds, bool forceHHMMSS)
{
    constexpr int kSixty = 60;
    const int wholeMinutes = Truncate(seconds / kSixty);
    const int hours = wholeMinutes / kSixty;
    const int minutes = wholeMinutes % kSixty;
    // The pattern rounds the seconds, which must not make them 60.
    const float rest = std::min(std::fmod(seconds, float{kSixty}), float{kSixty - 1});
    return hours != 0 || forceHHMMSS ? Format("{0}:{1:00}:{2:00}", hours, minutes, rest)
                                     : Format("{0:00}:{1:00}", minutes, rest);
}

void TimedChest::Init()
{
    // The game was stopped between the writes of the state and the deadline.
    if (State() == SlotState::opening && !Deadline()) {
        // Must come before Initial, where StartCountdown takes the deadline for granted. Back in
        // this state, the chest can be started again.
        timedChestSaveData->slotState = SlotState::TapToOpen;
    }
    // Initial makes the button that ShowState's steps write to, and ShowState may spawn the model
    // whose particles the last call plays or stops, so the three keep this order.
    Initial();
    if (ChestSlotManager::instance) {
        ShowState();
    } else {
        Log::Error("You are missing Chest Slot Manager!");
    }
    UpdateInteractButtonStateByThis();
}

void TimedChest::Initial()
{
    // The button hangs in the menu and not under this node, so a second run has to remove the
    // first one itself.
    if (m_cloneButton) {
        m_cloneButton->Destroy();
    }
    m_cloneButton = openButton->Copy({.parent = MenuManager::instance->menuButtonView, .active = false});
    m_cloneButton->MakeFirstSibling();
    m_TimedChestButton = m_cloneButton->Get<WorldSpaceButton_TimedChest>();
    m_TimedChestButton->SetFollow(GetNode(), buttonAdjust);

    if (State() == SlotState::opening) {
        StartCountdown();
    }
    ShowTier();
    setUpDone = true;
}

// The callback holds the chest and the slot separately, because the town may be gone when it runs.
// The slot is then still set to opening, and only the display is skipped.
Task<bool> TimedChest::SetToOpeningAsync()
{
    const Ref<TimedChest> self = this;
    const auto slot = timedChestSaveData;
    // The state is set only once there is a deadline, so that both are saved together.
    co_await slot->SetDeadLine(static_cast<float>(Row().TimeToUnlock), [self, slot] {
        // Set before StartCountdown, since RefreshTimeWithServerTime returns at once in any other
        // state and the countdown would not start.
        slot->slotState = SlotState::opening;
        Log::Info("set chest dateTime={}", slot->deadLine.value_or(""));
        if (self) {
            self->StartCountdown();
            self->chestContainer->glowFX->Stop();
            self->UpdateInteractButtonStateByThis();
        }
    });
    // Read from the slot and not from the chest, so the answer holds even when the chest has gone
    // in the meantime.
    co_return slot->slotState == SlotState::opening;
}

Task<> TimedChest::RefreshTimeWithServerTime()
{
    if (!m_TimedChestButton || State() != SlotState::opening) {
        co_return;
    }
    // Holds the countdown in OnUpdate while the server is asked, so that the old remaining time
    // neither overwrites the loading text nor runs out.
    startOpening = false;
    m_TimedChestButton->remainingTimeText->SetText(Locale::Translate("Loading.."));
    lastUpdatedServerTime = co_await DBModifier::GetTime();
    if (m_TimedChestButton) {
        // With a deadline of 1000 and a server time of 400, 600 seconds remain and "10:00" is
        // shown. If the deadline passed while the game was away, the result is negative, and the
        // next OnUpdate makes the chest ready.
        remainingTimeFromLstUpdatedServerTime = static_cast<float>(dateTime - lastUpdatedServerTime);
        startOpening = true;
        ShowRemainingTime();
    }
}

void TimedChest::OnUpdate()
{
    // The first chest on the list chooses for all of them, so the choice is made once a frame.
    // With an empty list no chest is first, and whichever chest updates hides the button.
    if (interactingInstance->empty() || interactingInstance->front() == this) {
        ChooseInteraction();
    }
    if (!startOpening || State() != SlotState::opening) {
        return;
    }
    remainingTimeFromLstUpdatedServerTime -= Time::Delta();
    ShowRemainingTime();
    if (remainingTimeFromLstUpdatedServerTime <= 0) {
        // Cleared first, so that the change to ready is made once for each countdown.
        startOpening = false;
        SetToReadyToOpen();
    }
}

// Offers the listed chest nearest to the hero and turns off the hints of the rest. Empty and
// opened slots are passed over. At distances 3, 2 and 2 the second chest wins, since a later one
// must be strictly nearer. Without a hero the hints stay as they were.
void TimedChest::ChooseInteraction()
{
    auto& listed = *interactingInstance;
    std::erase_if(listed, [](const Ref<TimedChest>& chest) { return !chest; });
    const auto& button = SkillButtonViewManager::instance;
    if (listed.empty()) {
        if (button) {
            button->HideInteractButton();
        }
        return;
    }
    const Ref<ProjectVQ::Hero> hero = ProjectVQ::Hero::Instance;
    if (!hero) {
        return;
    }
    if (button) {
        button->HideInteractButton();
    }
    Ref<TimedChest> nearest;
    float nearestDistance = 0;
    for (const Ref<TimedChest>& chest : listed) {
        chest->interactHintObject->SetActive(false);
        if (chest->State() == SlotState::none || chest->State() == SlotState::opened) {
            continue;
        }
        const float distance = Distance(chest->GetNode().Position(), hero->GetNode().Position());
        if (!nearest || distance < nearestDistance) {
            nearest = chest;
            nearestDistance = distance;
        }
    }
    if (nearest) {
        nearest->interactHintObject->SetActive(true);
        if (button) {
            // The callback is not told which chest it is for. The hint switched on above marks it,
            // and ButtonPressByShowingHint looks for that hint.
            button->ShowInteractButton(&TimedChest::ButtonPressByShowingHint,
                                       SkillButtonViewManager::InteractType::Chest);
        }
    }
}

void TimedChest::ButtonPressByShowingHint()
{
    // Pressing takes a chest off the list, so go through a copy.
    const std::vector<Ref<TimedChest>> listed = *interactingInstance;
    for (const Ref<TimedChest>& chest : listed) {
        if (chest && chest->ShowsHint()) {
            chest->ButtonPress();
        }
    }
}

void TimedChest::ButtonPress()
{
    if (!ShowsHint()) {
        return;
    }
    switch (State()) {
    case SlotState::TapToOpen:
    case SlotState::opening:
        ChestSlotManager::instance->selectedChest = this;
        GetTownView<ChestMenuView>()->SetChestView(this, ChestSlotManager::instance->GetAnyChestIsOpening());
        break;
    case SlotState::readyToOpen:
        // The state changes before the loot is rolled, as OpenTreasure expects an opened slot. It
        // also keeps a second press from opening the same chest again.
        SetToOpened();
        OpenChest();
        OnBoardingEventSender::SendEventChain({"Onboarding:TutorialChestButtonPressed"});
        break;
    default:
        break;
    }
    // The hero must step away and back to interact again.
    if (SkillButtonViewManager::instance) {
        SkillButtonViewManager::instance->HideInteractButton();
    }
    Forget();
    UpdateInteractButtonStateByThis();
}

// Can be called repeatedly, and for a chest that is not on the list. The shared button is hidden
// only by the first chest, the one that makes the choice in OnUpdate.
void TimedChest::Forget()
{
    if (interactHintObject) {
        interactHintObject->SetActive(false);
    }
    auto& listed = *interactingInstance;
    if (!listed.empty() && listed.front() == this && SkillButtonViewManager::instance) {
        SkillButtonViewManager::instance->HideInteractButton();
    }
    std::erase(listed, Ref<TimedChest>(this));
}

void TimedChest::OnTriggerEnter(Collider& other)
{
    if (other.GetNode().HasTag("Player")) {
        // Taken off before it is added, so that a second enter does not list the chest twice.
        std::erase(*interactingInstance, Ref<TimedChest>(this));
        interactingInstance->push_back(this);
        UpdateInteractButtonStateByThis();
    }
}

void TimedChest::OnTriggerExit(Collider& other)
{
    if (other.GetNode().HasTag("Player")) {
        Forget();
    }
}

// A disabled chest gets no updates. Left at the front of the list, it would keep the others from
// choosing.
void TimedChest::OnDisable()
{
    Forget();
}

void TimedChest::SetToOpened()
{
    startOpening = false;
    timedChestSaveData->SetSlotState(SlotState::opened);
    canvas->SetActive(false);
    // Asked for before OpenChest runs, because OpenTreasure hands its stacks to a reveal that must
    // already be there.
    MenuManager::instance->SetLuckyDrawView(MenuManager::LuckDrawReturnMenu::Town);
    // There is no model yet when the chest is pressed during the delay before its jump.
    if (chestContainer) {
        chestContainer->animator->Play(anim_Open);
        chestContainer->openingPFX->Stop();
    }
    m_cloneButton->SetActive(false);
}

// Keeps the loading screen up until the loot is written, and only then starts the portal. The slot
// is held in a local, so its ID can still be read after the wait.
Task<> TimedChest::OpenChest()
{
    using ProjectVQ::UI::GeneralLoadingScreen;
    GeneralLoadingScreen::Instance->Show("Start open chest...");
    const auto slot = timedChestSaveData;
    co_await ChestSlotManager::instance->OpenTreasure(slot);
    if (slot->ID == ChestData::kTutorialChest) {
        ShowMenusAfterTutorialReveal();
    }
    GeneralLoadingScreen::Instance->Hide();
    co_await RealSeconds(kRevealDelay);
    if (LuckyDrawManager::instance) {
        LuckyDrawManager::instance->SpawnFirstChest();
    }
    ProjectVQ::GameMananger::Instance().UpdateTextWithPlayer();
}

// Hides the menu canvas until the reveal closes and raises `caseByCaseEnd`. Without the view
// nothing would bring the canvas back, so it is then left alone.
void TimedChest::ShowMenusAfterTutorialReveal()
{
    const auto view = GetTownView<ProjectVQ::UI::CollectItemView>();
    if (!view) {
        return;
    }
    MenuManager::instance->SetMenuCanvas(false);
    // The subscription exists only after Add returns, yet the callback needs it to remove itself.
    // The shared holder is filled afterwards and read when the event comes, so the callback runs
    // once.
    auto handler = std::make_shared<Subscription>();
    *handler = view->caseByCaseEnd.Add([view, handler] {
        if (view) {
            view->caseByCaseEnd.Remove(*handler);
        }
        MenuManager::instance->SetMenuCanvas(true);
    });
}

// Frame time may not have advanced while the game was in the background, so a running countdown is
// set again from the server.
void TimedChest::OnFocusChanged(bool focused)
{
    if (focused) {
        RefreshTimeWithServerTime();
    }
}

// The button belongs to the menu and the model to the town, so neither would go with this node.
void TimedChest::OnDestroy()
{
    Forget();
    if (m_cloneButton) {
        m_cloneButton->Destroy();
    }
    if (chestContainer) {
        chestContainer->GetNode().Destroy();
    }
}

const ChestData& TimedChest::Row() const
{
    return GetRow<ChestData>(timedChestSaveData->ID);
}

std::optional<std::int64_t> TimedChest::Deadline() const
{
    return ParseInt64(timedChestSaveData->deadLine.value_or(""));
}

// Brings the display in line with the stored state after loading. An opening chest needs only its
// model here, because Initial has already started its countdown. The steps that play the model's
// effects come after InstantiateChest, which sets `chestContainer`.
void TimedChest::ShowState()
{
    switch (State()) {
    case SlotState::none:
        navmeshObstacle->SetActive(false);
        break;
    case SlotState::appear:
        Arrive(&TimedChest::SetToTapToOpen);
        break;
    case SlotState::TapToOpen:
        InstantiateChest();
        SetToTapToOpen();
        break;
    case SlotState::opening:
        InstantiateChest();
        break;
    case SlotState::readyToOpen:
        // Reading the flag also clears it, so the chest jumps up ready once and is simply standing
        // there the next time.
        if (std::exchange(timedChestSaveData->popUp, false)) {
            Arrive(&TimedChest::SetToReadyToOpen);
        } else {
            InstantiateChest();
            m_TimedChestButton->SetToReadyToOpenView();
        }
        break;
    case SlotState::opened:
        InstantiateChest();
        chestContainer->animator->Play(anim_Open);
        break;
    }
}

void TimedChest::ShowTier()
{
    const bool hasChest = State() != SlotState::none && State() != SlotState::opened;
    canvas->SetActive(hasChest);
    if (!hasChest) {
        return;
    }
    const ChestData& row = Row();
    chestTierText->SetText(Locale::Translate("ChestTier_Tier") + std::to_string(row.Tier));
    if (row.ChestType != ChestType::Legendary) {
        chestTierText->SetColor(Color::Parse(At(kTierColors, static_cast<int>(row.ChestType))).value());
    }
}

void TimedChest::ShowRemainingTime()
{
    // The last frame usually overshoots: 0.01 seconds left less a frame of 0.03 is -0.02, which is
    // shown as "00:00".
    const float seconds = std::max(remainingTimeFromLstUpdatedServerTime, 0.0F);
    m_TimedChestButton->remainingTimeText->SetText(TimeFormatter(seconds, false));
}

// A chest that waits for a tap keeps the button and particles as they are. Otherwise the button
// shows only while the chest is opening or ready, so it goes away once the chest is opened.
void TimedChest::UpdateInteractButtonStateByThis()
{
    if (State() == SlotState::TapToOpen) {
        return;
    }
    const bool isUnderWay = State() == SlotState::opening || State() == SlotState::readyToOpen;
    m_cloneButton->SetActive(isUnderWay);
    if (chestContainer && isUnderWay) {
        chestContainer->openingPFX->Play();
    } else if (chestContainer) {
        chestContainer->openingPFX->Stop();
    }
}

// The model stands in the town at this node's position, not under the node. An earlier model is
// not removed, so this must run once for each chest that is shown.
void TimedChest::InstantiateChest()
{
    const Ref<ChestView> model = At(rarityChests, static_cast<int>(Row().ChestType));
    chestContainer = Spawn(model, {.parent = DungeonManager::instance->townInstance, .position = GetNode().Position()});
    navmeshObstacle->SetActive(true);
}

// Opens the hole, then lets the chest jump out of it 0.4 seconds later. The step becomes a flag
// that picks one of two jumps, so a step other than SetToReadyToOpen counts as tap to open.
void TimedChest::Arrive(Step onLanded)
{
    navmeshObstacle->SetActive(true);
    SpawnHole();
    const bool ready = onLanded == &TimedChest::SetToReadyToOpen;
    CallAfter(kJumpDelay, [this, ready] {
        // A chest that arrives ready can be opened during the delay, and then it must not jump up
        // again.
        if (State() != SlotState::opened) {
            ready ? ChestJumpReadyToOpen() : ChestJumpTapToOpen();
        }
    });
}

void TimedChest::SpawnHole() const
{
    Node& hole = spawnHole->Copy({.parent = GetNode()});
    hole.SetLocalScale(Vec3(0));
    Tween::Scale(hole, 1, kHoleOpensIn)
        .Eased(Ease::OutExpo)
        .Then(Tween::Scale(hole, 0, kHoleClosesIn).Eased(Ease::OutExpo))
        .OnComplete([&hole] { hole.Destroy(); });
}

// The resting place is read before the model is lowered. For a spot at height 0 the chest starts
// at -2, rises to 1.5 in 0.2 seconds and falls back to 0 in another 0.2, then shakes and takes its
// step.
void TimedChest::Jump(Step onLanded)
{
    InstantiateChest();
    Node& model = chestContainer->GetNode();
    const Vec3 spot = model.Position();
    model.SetPosition(spot - kUp * kJumpFromDepth);
    chestContainer->appearPFX->Play();
    Tween::Move(model, spot + kUp * kJumpHeight, kJumpStepSeconds)
        .Eased(Ease::Linear)
        .Then(Tween::Move(model, spot, kJumpStepSeconds).Eased(Ease::Linear))
        .OnComplete(*this, [this, &model, onLanded] {
            Tween::ShakeScale(model, kLandingShake, kJumpStepSeconds);
            // A chest that lands ready can be opened in the air, and landing must not lock it again.
            if (State() != SlotState::opened) {
                (this->*onLanded)();
            }
        });
}

// Needs the model, so it runs after InstantiateChest or at the end of a jump.
void TimedChest::SetToTapToOpen()
{
    timedChestSaveData->SetSlotState(SlotState::TapToOpen);
    chestContainer->glowFX->Play();
    m_TimedChestButton->SetToTapToOpenView();
}

// The slot must hold a readable deadline, as `value()` throws without one. Init ensures it for a
// loaded chest, and SetToOpeningAsync calls this only after the deadline is set.
void TimedChest::StartCountdown()
{
    dateTime = Deadline().value();
    m_TimedChestButton->SetToOpeningView();
    RefreshTimeWithServerTime();
}

// Reached both when the countdown ends and when a chest that arrives ready has landed. Either way
// the model is already there.
void TimedChest::SetToReadyToOpen()
{
    timedChestSaveData->SetSlotState(SlotState::readyToOpen);
    chestContainer->openingPFX->Stop();
    m_TimedChestButton->SetToReadyToOpenView();
}
