#pragma once

#include "engine/async/task.h"

#include <string>

/// One of the player's four chest slots. It lives in a `shared_ptr`, as a write that is under way reads it.
class TimedChestSaveData : public std::enable_shared_from_this<TimedChestSaveData> {
public:
    /// Stored as their numbers.
    enum class SlotState { none, appear, TapToOpen, opening, readyToOpen, opened };

    TimedChestSaveData() = default;
    TimedChestSaveData(int uid, int id, SlotState state, std::optional<std::string> deadLineText);
    /// Leaves `popUp` behind.
    TimedChestSaveData(const TimedChestSaveData& other);
    TimedChestSaveData& operator=(const TimedChestSaveData&) = delete;

    // Each changes the slot, calls `onSet`, saves the slot and reloads the cached ones.

    engine::Task<> SetInit(int id, SlotState state);
    engine::Task<> SetSlotState(SlotState state);
    /// So many minutes from now on the server's clock. Nothing happens when the server gives no time.
    engine::Task<> SetDeadLine(float timeNeed, std::function<void()> onSet = {});
    engine::Task<> SetDeadLine(std::string newDeadLine, std::function<void()> onSet = {});

    /// Empties the slot without saving it.
    void Clear();

    int UID = 0; ///< The slot's number.
    int ID = 0;  ///< The chest's row; 0 for none.
    SlotState slotState = SlotState::none;
    std::optional<std::string> deadLine; ///< When it unlocks, in server seconds.
    bool popUp = false;                  ///< Whether the town still has to show the chest arriving. Never saved.

private:
    engine::Task<> Save();
};
