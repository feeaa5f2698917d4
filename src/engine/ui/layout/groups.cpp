/*
 * Places children in lines and grids, one axis at a time. NeededLength tells a parent or fitter
 * how much room the contents want; Arrange then divides the room that the group really has and
 * hands each member its place through Put. Both ask Members for the children each time, so nothing
 * is kept between calls. The width must be final before the upward axis is arranged, since wrapped
 * texts and a grid's number of rows depend on it.
 */
#include "engine/ui/layout/groups.h"

#include <numeric>

namespace engine {
namespace {

float GrowOf(const Rect& rect)
{
    const auto* element = FindEnabled<LayoutElement>(rect.GetNode());
    return element ? element->Grow() : 0;
}

float Sum(const std::vector<float>& values)
{
    return std::accumulate(values.begin(), values.end(), 0.0F);
}

} // namespace

ENGINE_REGISTER(RowLayout);
ENGINE_REGISTER(ColumnLayout);
ENGINE_REGISTER(GridLayout);

void LayoutGroup::Describe(Type<LayoutGroup>& type)
{
    type.Field("padding", &LayoutGroup::m_padding);
    type.Field("align", &LayoutGroup::m_align);
}

std::vector<Rect*> LayoutGroup::Members() const
{
    std::vector<Rect*> members;
    for (const auto& child : GetNode().ChildList()) {
        // A child needs a rectangle or a widget to take part; hidden and doomed ones leave no gap.
        if (!child->IsActiveSelf() || child->IsDoomed() || !(child->Find<Rect>() || child->Find<Widget>())) {
            continue;
        }
        const auto* element = FindEnabled<LayoutElement>(*child);
        if (!element || !element->IsIgnored()) {
            members.push_back(&Rect::Of(*child));
        }
    }
    return members;
}

float LayoutGroup::Room(int axis) const
{
    return std::max(GetRect().Size()[axis] - Padding(axis), 0.0F);
}

float LayoutGroup::AlignedStart(int axis, float length) const
{
    // Distances run down from the top while fractions run up, hence the 1 minus: with 60 spare, a
    // fraction of 1 starts at 0 and a fraction of 0 starts at 60. Contents that are too long give
    // a negative start, so centred ones stick out equally at both ends.
    return (Room(axis) - length) * (axis == kAcross ? m_align.fraction.x : 1 - m_align.fraction.y);
}

void LayoutGroup::Put(Rect& member, int axis, float start, float length) const
{
    const Area inner = GetRect().LocalArea().Inset(m_padding);
    // Upward, the start is turned into a bottom edge: with the inner top at 200, a start of 30 and
    // a length of 50 give 120.
    member.Impose(axis, axis == kAcross ? inner.min.x + start : inner.max.y - start - length, length);
}

void LineLayout::Describe(Type<LineLayout>& type)
{
    type.Extends<LayoutGroup>();
    type.Field("spacing", &LineLayout::m_spacing);
    type.Field("stretch", &LineLayout::m_stretch);
    type.Field("spread", &LineLayout::m_spread);
}

float LineLayout::NeededLength(int axis) const
{
    const std::vector<Rect*> members = Members();
    float length = axis == m_direction ? Gaps(members.size()) : 0;
    for (const Rect* member : members) {
        const float wanted = WantedLength(*member, axis);
        // Along the line the lengths add up; athwart it the largest one counts.
        length = axis == m_direction ? length + wanted : std::max(length, wanted);
    }
    return length + Padding(axis);
}

void LineLayout::Arrange(int axis)
{
    if (axis == m_direction) {
        ArrangeAlong();
    } else {
        ArrangeAthwart(axis);
    }
}

float LineLayout::Gaps(std::size_t members) const
{
    // The check for none also keeps the unsigned subtraction from wrapping round.
    return members == 0 ? 0 : m_spacing * static_cast<float>(members - 1);
}

/// Spare room goes to those that grow. A row that is too full narrows its texts, which can wrap or shrink.
std::vector<float> LineLayout::ShareOut(const std::vector<Rect*>& members) const
{
    std::vector<float> lengths;
    std::vector<float> shares;
    for (const Rect* member : members) {
        shares.push_back(GrowOf(*member));
        // Growing members begin at 0 and live off the spare room. In a room of 300 without
        // spacing, a fixed 100 beside members that grow by 1 and 3 leaves 200, shared as 50 and
        // 150.
        lengths.push_back(shares.back() > 0 ? 0 : WantedLength(*member, m_direction));
    }
    const float spare = Room(m_direction) - Gaps(members.size()) - Sum(lengths);
    if (spare < 0) {
        for (std::size_t i = 0; i < members.size(); ++i) {
            // Now the shares say who gives way, in proportion to length. In a room of 200, an icon
            // of 50 and texts of 150 and 50 are 50 too long, so the texts become 112.5 and 37.5. A
            // column has no shares here and overflows.
            shares[i] = m_direction == kAcross && FollowsContents(*members[i], kAcross) ? lengths[i] : 0;
        }
    }
    const float allShares = Sum(shares);
    for (std::size_t i = 0; i < members.size(); ++i) {
        const float change = allShares > 0 ? spare * shares[i] / allShares : 0;
        // Limits come last, so the sum may differ from the room; ArrangeAlong adds the lengths up
        // again.
        lengths[i] = LimitLength(*members[i], m_direction, std::max(lengths[i] + change, 0.0F));
    }
    return lengths;
}

void LineLayout::ArrangeAlong()
{
    const std::vector<Rect*> members = Members();
    const std::vector<float> lengths = ShareOut(members);
    const float taken = Sum(lengths) + Gaps(members.size());
    // Three members of 60 in a room of 300 leave 120, or 30 for each of four gaps, so they start
    // at 30, 120 and 210. The 1 added also avoids a division by zero when there are no members.
    const float extra = m_spread ? (Room(m_direction) - taken) / static_cast<float>(members.size() + 1) : 0;
    float start = m_spread ? extra : AlignedStart(m_direction, taken);
    for (std::size_t i = 0; i < members.size(); ++i) {
        Put(*members[i], m_direction, start, lengths[i]);
        start += lengths[i] + m_spacing + extra;
    }
}

void LineLayout::ArrangeAthwart(int axis)
{
    for (Rect* member : Members()) {
        // A length of 0 stands for the whole room below, whether it comes from stretching or from
        // a member that wants nothing.
        float length = m_stretch ? 0 : WantedLength(*member, axis);
        const bool mustWrap = axis == kAcross && length > Room(axis) && FollowsContents(*member, axis);
        if (length <= 0 || mustWrap) {
            length = LimitLength(*member, axis, Room(axis));
        }
        Put(*member, axis, AlignedStart(axis, length), length);
    }
}

void GridLayout::Describe(Type<GridLayout>& type)
{
    type.Extends<LayoutGroup>();
    type.Field("cell", &GridLayout::m_cell);
    type.Field("spacing", &GridLayout::m_spacing);
    type.Field("columns", &GridLayout::m_columns);
}

float GridLayout::NeededLength(int axis) const
{
    const int members = Count(Members());
    // The number of columns that fit follows from the present width, so it cannot tell which width
    // is wanted. The answer is then one row of all members: five cells of 100 with a spacing of 10
    // need 540.
    const bool inOneRow = axis == kAcross && m_columns == 0;
    return (inOneRow ? LengthOf(axis, members) : BlockLength(axis, members)) + Padding(axis);
}

void GridLayout::Arrange(int axis)
{
    const std::vector<Rect*> members = Members();
    const int columns = Columns();
    const float first = AlignedStart(axis, BlockLength(axis, Count(members)));
    for (int i = 0; i < Count(members); ++i) {
        // With 3 columns, member 7 lies in column 1 and row 2, both counted from 0.
        const int cell = axis == kAcross ? i % columns : i / columns;
        Put(*At(members, i), axis, first + static_cast<float>(cell) * (m_cell + m_spacing)[axis], m_cell[axis]);
    }
}

void GridLayout::OnLoaded()
{
    if (m_cell.x <= 0 || m_cell.y <= 0 || m_columns < 0) {
        throw Error("a grid needs a cell size above 0, and no fewer than 0 columns");
    }
}

int GridLayout::Columns() const
{
    constexpr float kSlack = 0.01F; // So that rounding does not drop a column that fits exactly.
    // The last cell has no spacing after it, so one is added to the room: 320 with cells of 100
    // and a spacing of 10 makes 330 / 110, or 3 columns.
    const int fitting = FloorToInt((Room(kAcross) + m_spacing.x + kSlack) / (m_cell.x + m_spacing.x));
    // At least one column, since members are divided by this number.
    return m_columns > 0 ? m_columns : std::max(fitting, 1);
}

float GridLayout::LengthOf(int axis, int cells) const
{
    return cells == 0 ? 0 : static_cast<float>(cells) * (m_cell + m_spacing)[axis] - m_spacing[axis];
}

/// A first row that is not full keeps its empty cells, so that cards do not shift as more arrive.
float GridLayout::BlockLength(int axis, int members) const
{
    const int columns = Columns();
    // Rows are rounded up: 7 members in 3 columns take 3.
    return LengthOf(axis, axis == kAcross ? columns : (members + columns - 1) / columns);
}

} // namespace engine
