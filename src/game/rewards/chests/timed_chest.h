#pragma once

#include "engine/base/slot.h"
#include "game/core/data/reward_tables.h"
#include "game/rewards/chests/chest_controller.h"
#include "game/rewards/timed_chest_save_data.h"

#include <cstdint>

class WorldSpaceButton_TimedChest;

namespace engine {
class Text;
}

/// Shows one chest slot in town: the arrival of its chest, the chest's tier, and its countdown on the server's clock.
/// The hero walks up to it: a locked or unlocking chest opens its dialog, a ready one opens at once.
class TimedChest : public ChestController {
public:
    using SlotState = TimedChestSaveData::SlotState;

    static void Describe(engine::Type<TimedChest>& type);

    /// "4:05:09", or "05:09" under an hour.
    static std::string TimeFormatter(float seconds, bool forceHHMMSS);

    /// Once `timedChestSaveData` is set.
    void Init();
    /// Makes its button anew and labels it.
    void Initial() override;

    /// Only for the chest that the hero will interact with: see `interactingInstance`.
    void ButtonPress() override;
    /// What the context button does: presses the chest that the hero will interact with.
    static void ButtonPressByShowingHint();

    void SetToOpening() { SetToOpeningAsync(); }
    /// Starts to unlock it. False, and it stays locked, when the server gives no time.
    engine::Task<bool> SetToOpeningAsync();
    engine::Task<> RefreshTimeWithServerTime();
    /// Opened with keys, gems or an ad, or once it is ready. Its countdown stops, and the reveal will lead back here.
    void SetToOpened();
    /// Rolls and writes its loot, then starts the reveal.
    engine::Task<> OpenChest();

    /// Shows the deadline itself in place of the countdown.
    void DeductTime() const;
    // The ends of the arrival jump, by name.
    void ChestJumpTapToOpen() { Jump(&TimedChest::SetToTapToOpen); }
    void ChestJumpReadyToOpen() { Jump(&TimedChest::SetToReadyToOpen); }

    SlotState State() const { return timedChestSaveData->slotState; }
    float GetRemainingTimeFromLstUpdatedServerTime() const { return remainingTimeFromLstUpdatedServerTime; }

    std::shared_ptr<TimedChestSaveData> timedChestSaveData;

private:
    using Step = void (TimedChest::*)();

    void OnUpdate() override;
    void OnFocusChanged(bool focused) override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    /// Gives the marker to the nearest chest that the hero stands by, and offers it on the context button.
    static void ChooseInteraction();
    bool ShowsHint() const { return interactHintObject && interactHintObject->IsActiveSelf(); }
    void Forget();
    /// The tutorial's reveal hides the menus until the reward flow after it has ended.
    static void ShowMenusAfterTutorialReveal();

    const ProjectVQ::Data::ChestData& Row() const;
    /// In server seconds; none when the slot holds no readable one.
    std::optional<std::int64_t> Deadline() const;

    void ShowState();
    void ShowTier();
    void ShowRemainingTime();
    void UpdateInteractButtonStateByThis();
    void InstantiateChest();

    /// The hole, then the jump that ends in `onLanded`.
    void Arrive(Step onLanded);
    void SpawnHole() const;
    void Jump(Step onLanded);

    void SetToTapToOpen();
    void StartCountdown();
    void SetToReadyToOpen();

    engine::Ref<engine::Node> spawnHole;              ///< The template of the hole that it jumps out of.
    std::vector<engine::Ref<ChestView>> rarityChests; ///< The models' templates, by the chest's type.
    engine::Ref<engine::Node> navmeshObstacle;
    engine::Ref<engine::Node> canvas; ///< The label.
    engine::Ref<engine::Text> chestTierText;
    engine::Ref<engine::Node> interactHintObject; ///< The marker of the chest that the hero will interact with.

    /// The chests whose volume the hero is in, in the order entered.
    static inline engine::Slot<std::vector<engine::Ref<TimedChest>>> interactingInstance;

    engine::Ref<WorldSpaceButton_TimedChest> m_TimedChestButton;
    std::int64_t dateTime = 0; ///< When it unlocks, in server seconds.
    std::int64_t lastUpdatedServerTime = 0;
    float remainingTimeFromLstUpdatedServerTime = 0; ///< Seconds.
    bool startOpening = false;                       ///< The remaining time is known, and counts down.
};
