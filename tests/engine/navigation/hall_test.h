#pragma once

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/nav_surface.h"
#include "engine/navigation/navigation.h"
#include "tests/support/world_test.h"

namespace tests {

/// A floor of 40 by 40 m around the origin. A wall along z = 0 parts it, with a doorway from x = 8 to 12.
class HallTest : public WorldTest {
protected:
    HallTest()
    {
        m_hall = Build(R"(
            NavSurface: {layers: [Default], highestGround: 2}
            children:
              Floor: {BoxCollider: {size: [40, 1, 40], center: [0, -0.5, 0]}}
              West: {position: [-6, 1.5, 0], BoxCollider: {size: [28, 3, 1]}}
              East: {position: [16, 1.5, 0], BoxCollider: {size: [8, 3, 1]}}
              Door: {position: [10, 1, 0], NavObstacle: {size: [4, 2, 0.1], enabled: false}}
        )");
        Rebuild();
    }

    void Rebuild()
    {
        Surface().RemoveMesh();
        Surface().Build();
    }

    engine::NavSurface& Surface() { return m_hall->Get<engine::NavSurface>(); }
    engine::NavObstacle& Door() { return m_hall->FindChild("Door")->Get<engine::NavObstacle>(); }

    engine::Ref<engine::Node> m_hall;
};

} // namespace tests
