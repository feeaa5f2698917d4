#include "game/cloudsave/branches/timed_chest_modifier.h"

#include "game/cloudsave/comma_list.h"
#include "game/cloudsave/record_access.h"

using namespace engine;
using services::Snapshot;

namespace DBModifier::TimedChestModifier {
namespace {

std::shared_ptr<TimedChestSaveData> ParseSlot(const Snapshot& slot)
{
    const auto state = static_cast<TimedChestSaveData::SlotState>(IntOrZero(slot.Child("SlotState")));
    return std::make_shared<TimedChestSaveData>(NumberIn<int>(slot.Key()), IntOrZero(slot.Child("ID")), state,
                                                slot.Child("DeadLine").Text());
}

/// A transaction, or of two new slots that are saved at once only one would be listed.
Task<> ListSlot(int uid)
{
    co_await SaveDBRoot().Child(GetAllTimedChestPath()).Transact([uid](const Json& all) -> std::optional<Json> {
        if (CommaList::Has(all.Text(), std::to_string(uid))) {
            return std::nullopt;
        }
        return CommaList::With(all.Text(), uid);
    });
}

} // namespace

std::string RootPath()
{
    return RecordPath("TimedChest");
}

std::string GetAllTimedChestPath()
{
    return RootPath() + "/All";
}

std::string GetID(int id)
{
    return fmt::format("{}/{}/ID", RootPath(), id);
}

std::string GetSlotState(int id)
{
    return fmt::format("{}/{}/SlotState", RootPath(), id);
}

std::string GetDeadLine(int id)
{
    return fmt::format("{}/{}/DeadLine", RootPath(), id);
}

Task<std::vector<std::shared_ptr<TimedChestSaveData>>> LoadAll(Prefetch prefetch)
{
    const Snapshot branch = co_await ReadBranch(RootPath(), prefetch);
    std::vector<std::shared_ptr<TimedChestSaveData>> slots;
    for (const std::string& entry : CommaList::NonEmpty(branch.Child("All").Text())) {
        if (const Snapshot slot = branch.Child(entry); slot.Exists()) {
            slots.push_back(ParseSlot(slot));
        }
    }
    co_return slots;
}

Task<> UpdateData(std::shared_ptr<const TimedChestSaveData> timedChestSaveData, Callback OnSaved)
{
    const TimedChestSaveData& slot = *timedChestSaveData;
    const std::string idPath = GetID(slot.UID);
    const std::string statePath = GetSlotState(slot.UID);
    const std::string deadLinePath = GetDeadLine(slot.UID);

    co_await ListSlot(slot.UID);
    co_await Write(idPath, slot.ID);
    co_await Write(statePath, Json::From(slot.slotState));
    co_await Write(deadLinePath, Json::From(slot.deadLine), OnSaved);
}

} // namespace DBModifier::TimedChestModifier
