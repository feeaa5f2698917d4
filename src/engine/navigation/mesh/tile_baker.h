#pragma once

#include "engine/navigation/mesh/bake_settings.h"
#include "engine/navigation/mesh/solid.h"

#include <memory>
#include <vector>

class rcContext;
struct rcHeightfield;
struct rcCompactHeightfield;

namespace engine {

/// Turns solids into the data of one square of the mesh at a time, so that an obstacle costs only the squares near it.
class TileBaker {
public:
    using Tile = glm::ivec2;

    struct TileRange {
        Tile low;
        Tile high; ///< Included.
    };

    struct TileData {
        struct Free {
            void operator()(unsigned char* memory) const;
        };

        std::unique_ptr<unsigned char, Free> bytes; ///< None where nobody can walk.
        int size = 0;
    };

    explicit TileBaker(const BakeSettings& settings);

    /// Metres.
    float TileWidth() const;
    /// The tiles whose mesh depends on a volume.
    TileRange TilesTouchedBy(const Volume& volume) const;

    TileData Bake(Tile tile, std::vector<Solid> solids) const;

private:
    void Rasterize(rcContext& context, const Solid& solid, rcHeightfield& field) const;
    void FindGround(rcContext& context, Tile tile, std::vector<Solid> solids, rcCompactHeightfield& ground) const;

    BakeSettings m_settings;
    int m_radius; ///< This and the rest in voxels.
    int m_height;
    int m_step;
    int m_border;
};

} // namespace engine
