#pragma once

#include "engine/base/math.h"
#include "engine/reflect/asset.h"

namespace engine {

/// Where a generated prop goes, relative to the layout's container.
struct PropPose {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
};

/// A hook with which the game changes the pose of each prop whose theme entry names it.
class TransformRule : public Asset {
public:
    virtual void Adjust(PropPose& pose) const = 0;
};

} // namespace engine
