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

/// The branch with the slot stored in it, and listed in "All" if it was not yet.
Json WithSlot(Json branch, int uid, const Json& id, const Json& state, const Json& deadLine)
{
    if (!branch.IsObject()) {
        branch = Json::Object{};
    }
    const std::string key = std::to_string(uid);
    if (const std::string all = branch["All"].Text(); !CommaList::Has(all, key)) {
        branch.Set("All", CommaList::With(all, uid));
    }
    Json slot = branch[key].IsObject() ? branch[key] : Json::Object{};
    slot.Set("ID", id);
    slot.Set("SlotState", state);
    if (deadLine.IsNull()) {
        slot.Remove("DeadLine");
    } else {
        slot.Set("DeadLine", deadLine);
    }
    branch.Set(key, std::move(slot));
    return branch;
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
    // One transaction of the whole branch, so that neither a quit nor a failed request leaves a slot listed without
    // its values or a chest without its state, and two new slots saved at once are both listed.
    const TimedChestSaveData& slot = *timedChestSaveData;
    co_await SaveDBRoot()
        .Child(RootPath())
        .Transact([uid = slot.UID, id = Json(slot.ID), state = Json::From(slot.slotState),
                   deadLine = Json::From(slot.deadLine)](const Json& branch) -> std::optional<Json> {
            return WithSlot(branch, uid, id, state, deadLine);
        });
    Notify(OnSaved);
}

} // namespace DBModifier::TimedChestModifier
