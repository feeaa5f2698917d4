/*
 * Reads the rules for planning a floor and rejects those that the planner could not work with.
 * Ranges are tested for order and size as they are read, so Check looks only at their lower ends
 * to know that no roll falls too low.
 */
#include "engine/layout/plan/flow.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kSmallestRoom = 5;
/// Of any count or size; far above it, planning would not end.
constexpr int kMost = 50;

void RequireAtLeast(std::string_view field, int value, int least)
{
    if (value < least) {
        throw Error("{} must be at least {}", field, least);
    }
}

} // namespace

void ReadValue(CountRange& out, const Value& value)
{
    if (value.kind != Value::Kind::List) {
        // A single number is a range of one value: 4 becomes 4 to 4.
        out = {value.AsInt(), value.AsInt()};
    } else if (value.items.size() == 2) {
        out = {value.items[0].AsInt(), value.items[1].AsInt()};
    } else {
        value.Fail("expected a number or [low, high]");
    }
    if (out.low < 0 || out.high < out.low || out.high > kMost) {
        value.Fail(fmt::format("a range runs upward, within 0 to {}", kMost));
    }
}

void MarkerQuota::Describe(Type<MarkerQuota>& type)
{
    type.Field("rooms", &MarkerQuota::rooms);
    type.Field("perRoom", &MarkerQuota::perRoom);
    type.Field("total", &MarkerQuota::total);
    type.Field("place", &MarkerQuota::place);
}

void Flow::Describe(Type<Flow>& type)
{
    type.Field("mainRooms", &Flow::mainRooms);
    type.Field("branches", &Flow::branches);
    type.Field("branchRooms", &Flow::branchRooms);
    type.Field("turnChance", &Flow::turnChance);
    type.Field("loopChance", &Flow::loopChance);
    type.Field("roomSize", &Flow::roomSize);
    type.Field("startRoomSize", &Flow::startRoomSize);
    type.Field("branchRoomSize", &Flow::branchRoomSize);
    type.Field("corridorWidth", &Flow::corridorWidth);
    type.Field("corridorLength", &Flow::corridorLength);
    type.Field("shapes", &Flow::shapes);
    type.Field("markers", &Flow::markers);
}

void Flow::Check() const
{
    // The first room of a path is the start and the last becomes the exit, so it takes two. A
    // branch is counted from its first room.
    RequireAtLeast("mainRooms", mainRooms.low, 2);
    RequireAtLeast("branchRooms", branchRooms.low, 1);
    RequireAtLeast("corridorWidth", corridorWidth.low, 1);
    RequireAtLeast("corridorLength", corridorLength.low, 1);

    // A doorway as wide as the widest corridor has to fit on a side of the room. With corridors of
    // 2 to 7 cells rooms must start at 7, with 2 to 3 at 5.
    const int smallest = std::max(kSmallestRoom, corridorWidth.high);
    RequireAtLeast("roomSize", roomSize.low, smallest);
    RequireAtLeast("startRoomSize", startRoomSize.low, smallest);
    RequireAtLeast("branchRoomSize", branchRoomSize.low, smallest);

    if (shapes.empty()) {
        throw Error("shapes must not be empty");
    }
    for (const auto& [name, quota] : markers) {
        // Quotas are matched against the roles of planned rooms, and corridors are kept in a list
        // of their own.
        if (std::ranges::count(quota.rooms, RoomRole::Corridor) > 0) {
            throw Error("marker {} cannot stand in a corridor", name);
        }
    }
}

} // namespace engine
