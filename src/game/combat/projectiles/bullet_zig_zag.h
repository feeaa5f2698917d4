#pragma once

#include "game/combat/projectiles/bullet_base.h"

namespace ProjectVQ::Bullet {

/// A triangle wave along one axis.
struct ZigZagDirect {
    static void Describe(engine::Type<ZigZagDirect>& type);

    /// The offset in metres, `delta` seconds on.
    float Advance(float delta);

    bool enable = false;
    float radius = 0; ///< Metres to either side.
    float time = 0;   ///< Seconds of a quarter of the wave.
    bool inverse = false;
    float currentTime = 0;
    int count = 0; ///< Quarters done.
};

/// Sways about the place where the base kind would stay, along its own right and up.
class BulletZigZag : public BulletBase {
public:
    static void Describe(engine::Type<BulletZigZag>& type);

    void InitBullet() override;

private:
    void Progress() override;
    void Flying() override;

    ZigZagDirect zigZagX;
    ZigZagDirect zigZagY;
};

} // namespace ProjectVQ::Bullet
