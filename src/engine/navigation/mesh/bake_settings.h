#pragma once

namespace engine {

/// For whom a navigation mesh is made. Metres and degrees.
struct BakeSettings {
    float agentRadius = 0.5F; ///< The mesh keeps this far from walls and drops.
    float agentHeight = 1.8F;
    float stepHeight = 0.3F;
    float maxSlope = 45;
    float highestGround = 100; ///< Nothing above this height is walked on, such as the tops of walls.
    float voxelSize = 0.25F;
};

} // namespace engine
