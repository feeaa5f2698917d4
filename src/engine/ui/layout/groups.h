#pragma once

#include "engine/ui/layout/sizing.h"

#include <vector>

namespace engine {

/// Places its node's shown children in their order. Widths are settled before heights, which may depend on them.
class LayoutGroup : public LayoutWidget {
public:
    static void Describe(Type<LayoutGroup>& type);

    /// What the children take, padding included.
    virtual float NeededLength(int axis) const = 0;
    virtual void Arrange(int axis) = 0;

protected:
    explicit LayoutGroup(Vec2 align) : m_align{align} {}

    std::vector<Rect*> Members() const;
    float Padding(int axis) const { return m_padding.Total()[axis]; }
    /// The length inside the padding.
    float Room(int axis) const;

    // Distances run as one reads: from the padding's left edge, and down from its top.

    /// Where something of that length begins when aligned.
    float AlignedStart(int axis, float length) const;
    void Put(Rect& member, int axis, float start, float length) const;

private:
    Edges m_padding;
    Spot m_align;
};

/// Children in a line, each with its own size or else that of its contents.
class LineLayout : public LayoutGroup {
public:
    static void Describe(Type<LineLayout>& type);

    float NeededLength(int axis) const override;
    void Arrange(int axis) override;

protected:
    LineLayout(int direction, Vec2 align) : LayoutGroup(align), m_direction(direction) {}

private:
    float Gaps(std::size_t members) const;
    std::vector<float> ShareOut(const std::vector<Rect*>& members) const;
    void ArrangeAlong();
    void ArrangeAthwart(int axis);

    int m_direction;
    float m_spacing = 0;
    bool m_stretch = false; ///< Every child is as high as the row, or as wide as the column.
    bool m_spread = false;  ///< Spare room goes equally before, between and after the children.
};

class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(kAcross, {0.5F, 0.5F}) {}
};

class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(kUpward, {0.5F, 1}) {}
};

/// Children in cells of one size, row by row.
class GridLayout final : public LayoutGroup {
public:
    static void Describe(Type<GridLayout>& type);

    GridLayout() : LayoutGroup({0.5F, 1}) {}

    float NeededLength(int axis) const override;
    void Arrange(int axis) override;

    void OnLoaded() override;

private:
    int Columns() const;
    float LengthOf(int axis, int cells) const;
    float BlockLength(int axis, int members) const;

    Vec2 m_cell{100};
    Vec2 m_spacing{};
    int m_columns = 0; ///< 0 for as many as fit.
};

} // namespace engine
