#pragma once

namespace engine {

/// Which way a flat thing in the world is turned.
enum class Facing {
    Node,   ///< It lies in its node's X and Y.
    Ground, ///< It lies in its node's X and Z, with its top toward forward.
    Camera,
};

} // namespace engine
