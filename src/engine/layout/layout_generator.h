#pragma once

#include "engine/layout/layout_flow.h"
#include "engine/layout/layout_theme.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

/// The flow and the grid that the generator on the same node builds by.
class LayoutGrid final : public Component {
public:
    static void Describe(Type<LayoutGrid>& type);

    const std::shared_ptr<LayoutFlow>& GetFlow() const { return m_flow; }
    void SetFlow(std::shared_ptr<LayoutFlow> flow) { m_flow = std::move(flow); }

    /// Metres. Cells are square, and as a floor has one storey their height is not used.
    const Vec3& CellSize() const { return m_cellSize; }
    void SetCellSize(const Vec3& size) { m_cellSize = size; }

private:
    std::shared_ptr<LayoutFlow> m_flow;
    Vec3 m_cellSize{2};
};

/// Makes and removes the props of the generator on the same node.
class LayoutSpawner final : public Component {
public:
    static void Describe(Type<LayoutSpawner>& type);

    /// The node whose direct children the props become; without one, this component's own.
    void SetItemParent(Ref<Node> parent) { m_itemParent = parent; }

    /// The copy is named as its template is, and wakes in its final pose.
    void Place(const Node& original, const PropPose& pose);
    /// At the end of the frame.
    void DestroyPlaced();

private:
    Ref<Node> m_itemParent;
    std::vector<Ref<Node>> m_placed;
};

/// A component that hears from the generator on the same node.
class LayoutListener : public Component {
public:
    virtual void OnLayoutBuilt() = 0;
};

/// Builds a floor from a seed. It needs a `LayoutGrid` and a `LayoutSpawner` on its node.
class LayoutGenerator final : public Component {
public:
    static void Describe(Type<LayoutGenerator>& type);

    void SetSeed(std::uint32_t seed) { m_seed = seed; }
    void SetThemes(std::vector<std::shared_ptr<LayoutTheme>> themes) { m_themes = std::move(themes); }

    /// Replaces the floor, inside the call, then tells the listeners. Throws, keeping the old floor, without a flow or
    /// a theme or with a cell that is not square.
    void Build();
    /// At the end of the frame.
    void DestroyLayout();

private:
    std::int64_t m_seed = 0;
    std::vector<std::shared_ptr<LayoutTheme>> m_themes;
};

} // namespace engine
