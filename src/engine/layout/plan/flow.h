#pragma once

#include "engine/base/random.h"
#include "engine/reflect/type.h"

#include <optional>
#include <vector>

namespace engine {

/// What a stretch of floor is for. A branch ends in a dead end.
enum class RoomRole { Start, Main, Exit, Branch, DeadEnd, Corridor };

enum class RoomShape {
    Plain,
    Round, ///< Stepped corners.
    Cross,
    Bent, ///< An L.
    Ring, ///< Around a solid core.
    Hall, ///< With free-standing columns.
};

/// Whole numbers from `low` to `high`, both included. Content writes `[low, high]` or one number.
struct CountRange {
    int Roll(RandomSource& random) const { return random.Int(low, high + 1); }

    int low = 0;
    int high = 0;
};

void ReadValue(CountRange& out, const Value& value);

/// How many markers of one name a floor gets, and where. A room that is full gets fewer.
struct MarkerQuota {
    enum class Place { Open, Wall };

    static void Describe(Type<MarkerQuota>& type);

    std::vector<RoomRole> rooms{RoomRole::Main, RoomRole::Exit, RoomRole::Branch, RoomRole::DeadEnd};
    CountRange perRoom{1, 1};
    std::optional<CountRange> total; ///< An upper limit for the whole floor.
    Place place = Place::Open;
};

/// The rules by which floors are planned. Sizes are in cells.
struct Flow {
    static void Describe(Type<Flow>& type);

    /// Throws for rules that no floor can meet.
    void Check() const;

    CountRange mainRooms{4, 5}; ///< From start to exit, both included.
    CountRange branches{1, 2};
    CountRange branchRooms{1, 1};
    float turnChance = 0.4F; ///< That the main path goes sideways rather than north.
    float loopChance = 0.5F; ///< That two rooms which happen to be neighbours are joined as well.

    CountRange roomSize{6, 9};
    CountRange startRoomSize{5, 5};
    CountRange branchRoomSize{5, 7};
    CountRange corridorWidth{2, 3};
    CountRange corridorLength{2, 3};
    /// Drawn evenly, so a shape listed twice is twice as common.
    std::vector<RoomShape> shapes{RoomShape::Plain, RoomShape::Round, RoomShape::Cross,
                                  RoomShape::Bent,  RoomShape::Ring,  RoomShape::Hall};

    /// Besides "Start" and "Exit", which every floor has. Earlier ones get the better places.
    std::vector<Named<MarkerQuota>> markers;
};

} // namespace engine
