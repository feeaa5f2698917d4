/*
 * Changes one chest slot in memory first, then writes it through DBModifier and reloads the cached
 * slots. A setter that takes effect ends in Save, while Clear touches only the fields.
 */
#include "game/rewards/timed_chest_save_data.h"

#include "engine/base/math.h"
#include "game/cloudsave/branches/timed_chest_modifier.h"
#include "game/cloudsave/db_data.h"

using namespace engine;

namespace {

constexpr float kSecondsPerMinute = 60;

} // namespace

TimedChestSaveData::TimedChestSaveData(int uid, int id, SlotState state, std::optional<std::string> deadLineText)
    : UID(uid), ID(id), slotState(state), deadLine(std::move(deadLineText))
{
}

TimedChestSaveData::TimedChestSaveData(const TimedChestSaveData& other)
    : TimedChestSaveData(other.UID, other.ID, other.slotState, other.deadLine)
{
}

Task<> TimedChestSaveData::SetInit(int id, SlotState state)
{
    ID = id;
    return SetSlotState(state);
}

Task<> TimedChestSaveData::SetSlotState(SlotState state)
{
    slotState = state;
    return Save();
}

Task<> TimedChestSaveData::SetDeadLine(float timeNeed, std::function<void()> onSet)
{
    // A negative time means no answer, and then neither the slot is changed nor `onSet` called.
    // Otherwise 1.5 minutes become 90 whole seconds on top of now.
    const std::int64_t now = co_await DBModifier::GetTime();
    if (now < 0) {
        co_return;
    }
    co_await SetDeadLine(std::to_string(now + Truncate(timeNeed * kSecondsPerMinute)), std::move(onSet));
}

Task<> TimedChestSaveData::SetDeadLine(std::string newDeadLine, std::function<void()> onSet)
{
    deadLine = std::move(newDeadLine);
    if (onSet) {
        onSet();
    }
    co_await Save();
}

void TimedChestSaveData::Clear()
{
    ID = 0;
    slotState = SlotState::none;
    deadLine = "";
}

Task<> TimedChestSaveData::Save()
{
    // shared_from_this throws unless a shared_ptr owns the slot. The write is awaited, so the
    // reload starts only once it has finished.
    co_await DBModifier::TimedChestModifier::UpdateData(shared_from_this());
    co_await Record().ReloadTimedChest();
}
