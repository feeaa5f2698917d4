/*
 * Turns a seed, a flow and themes into copies of templates in the scene. `LayoutGenerator::Build`
 * reads the `LayoutGrid` beside it, has the floor planned and dressed as plain data, and only then
 * lets the `LayoutSpawner` swap the old props for the new. Listeners are called last, when the new
 * props are in place.
 */
#include "engine/layout/layout_generator.h"

#include "engine/layout/dress_floor.h"

namespace engine {

ENGINE_REGISTER(LayoutGrid);
ENGINE_REGISTER(LayoutSpawner);
ENGINE_REGISTER(LayoutGenerator);

void LayoutGrid::Describe(Type<LayoutGrid>& type)
{
    type.Field("flow", &LayoutGrid::m_flow);
    type.Field("cellSize", &LayoutGrid::m_cellSize);
}

void LayoutSpawner::Describe(Type<LayoutSpawner>& type)
{
    type.Field("itemParent", &LayoutSpawner::m_itemParent);
}

void LayoutSpawner::Place(const Node& original, const PropPose& pose)
{
    // The copy starts inactive so that nothing in it wakes before its name and pose are set.
    Node& prop = original.Copy({.parent = m_itemParent ? m_itemParent : Ref(GetNode()), .active = false});
    m_placed.emplace_back(prop);
    prop.SetName(original.Name());
    prop.SetLocalPosition(pose.position);
    prop.SetLocalRotation(pose.rotation);
    prop.SetLocalScale(pose.scale);
    // A template that is itself inactive gives an inactive prop.
    prop.SetActive(original.IsActiveSelf());
}

void LayoutSpawner::DestroyPlaced()
{
    // Youngest first, which spares the container shifting its other children each time.
    for (; !m_placed.empty(); m_placed.pop_back()) {
        if (const Ref<Node>& prop = m_placed.back()) {
            prop->Destroy();
        }
    }
}

void LayoutGenerator::Describe(Type<LayoutGenerator>& type)
{
    type.Field("seed", &LayoutGenerator::m_seed);
    type.Field("themes", &LayoutGenerator::m_themes);
    type.Action("Build", &LayoutGenerator::Build);
    type.Action("DestroyLayout", &LayoutGenerator::DestroyLayout);
}

void LayoutGenerator::Build()
{
    const auto& grid = GetNode().Get<LayoutGrid>();
    const Vec3& cell = grid.CellSize();
    if (!grid.GetFlow() || m_themes.empty()) {
        throw Error("a layout needs a flow and a theme");
    }
    // The comparison is exact, and one size is enough from here on: `DressFloor` gets only
    // `cell.x`.
    if (cell.x <= 0 || cell.x != cell.z) {
        throw Error("a layout needs square cells, not {} by {}", cell.x, cell.z);
    }
    // Keeps the low 32 bits of the field, so -1 becomes 4294967295. The plan and the dressing
    // share this seed.
    const auto seed = static_cast<std::uint32_t>(m_seed);
    // Planning may throw, so it is finished before any old prop is destroyed.
    const std::vector<PlacedProp> props = DressFloor(PlanFloor(*grid.GetFlow(), seed), m_themes, cell.x, seed);

    auto& spawner = GetNode().Get<LayoutSpawner>();
    spawner.DestroyPlaced();
    for (const PlacedProp& prop : props) {
        spawner.Place(*prop.original, prop.pose);
    }
    for (const Ref<LayoutListener>& listener : GetNode().FindAll<LayoutListener>()) {
        Contain("A layout listener", [&] { listener->OnLayoutBuilt(); });
    }
}

void LayoutGenerator::DestroyLayout()
{
    GetNode().Get<LayoutSpawner>().DestroyPlaced();
}

} // namespace engine
