#pragma once

#include "engine/base/math.h"

#include <vector>

namespace engine {

/// A way across the navigation mesh, pulled straight.
struct NavPath {
    float Length() const;
    /// No way at all, keeping the room for the next.
    void Clear()
    {
        corners.clear();
        complete = false;
    }

    /// From start to end, both included. Empty when either is far from the mesh.
    std::vector<Vec3> corners;
    /// Otherwise it ends as near to the goal as it can get.
    bool complete = false;
};

} // namespace engine
