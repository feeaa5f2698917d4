/*
 * Decides when and in what order groups and fitters run. QueueLayout notes the outermost node that
 * a change affects, and UpdateLayout works through the notes once the top canvases have been
 * fitted; RebuildLayout does one node's share at once. Each pass settles all widths of a tree
 * before its heights.
 */
#include "engine/ui/layout/layout.h"

#include "engine/base/slot.h"
#include "engine/scene/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout/groups.h"

namespace engine {
namespace {

/// Each round settles one more level of groups that sit, by anchors, inside what other groups place.
constexpr int kMostRounds = 16;

struct Pending {
    Pending() { Runtime::Current().Schedule(Phase::Layout, UpdateLayout); }

    std::vector<Ref<Node>> tops;
    Ref<Node> inHand; ///< What its own layout changes need not queue it again.
};

Slot<Pending> pending;

bool LaysOut(const Node& node)
{
    return FindEnabled<LayoutGroup>(node) || FindEnabled<SizeFitter>(node);
}

/// A size travels up through nested groups, so layout starts from the outermost.
Node& TopOf(Node& node)
{
    const Ref<Node> parent = node.Parent();
    // The climb ends at an inactive node or at a parent without an enabled group, as neither
    // passes a size on.
    return parent && node.IsActiveSelf() && FindEnabled<LayoutGroup>(*parent) ? TopOf(*parent) : node;
}

void Arrange(Node& node, int axis)
{
    // The fitter goes first, because the group divides the length that it sets.
    if (const auto* fitter = FindEnabled<SizeFitter>(node); fitter && fitter->Fits(axis)) {
        fitter->GetRect().SetLength(axis, WantedLength(fitter->GetRect(), axis));
    }
    if (auto* group = FindEnabled<LayoutGroup>(node)) {
        group->Arrange(axis);
        for (const auto& child : node.ChildList()) {
            if (child->IsActiveSelf()) {
                // Parents come before children, whose own groups need the lengths just imposed.
                // The descent ends at a node without a group.
                Arrange(*child, axis);
            }
        }
    }
}

void LayOut(Node& top)
{
    pending->inHand = top;
    Contain("Layout", [&top] {
        Arrange(top, kAcross);
        Arrange(top, kUpward);
    });
    pending->inHand = {};
}

void LayOutBelow(const Node& node)
{
    const bool placesChildren = FindEnabled<LayoutGroup>(node) != nullptr;
    for (const auto& child : node.ChildList()) {
        if (child->IsActiveSelf()) {
            if (!placesChildren) {
                // Children of a group were arranged along with it; others each start a layout of
                // their own.
                LayOut(*child);
            }
            LayOutBelow(*child);
        }
    }
}

} // namespace

void RebuildLayout(Node& node)
{
    LayOut(TopOf(node));
    LayOutBelow(node);
}

void QueueLayout(Node& node)
{
    if (!node.IsActive()) {
        return;
    }
    const Ref<Node> top = TopOf(node);
    // A top is queued once at most, and only if it has something to lay out.
    if (LaysOut(*top) && top != pending->inHand && std::ranges::find(pending->tops, top) == pending->tops.end()) {
        pending->tops.push_back(top);
    }
}

void UpdateLayout()
{
    for (const Ref<Canvas>& canvas : Canvas::TopCanvases()) {
        canvas->Fit();
    }
    for (int round = 0; round < kMostRounds && !pending->tops.empty(); ++round) {
        // The queue is emptied first, so requests made during this round gather for the next one
        // instead of changing the list being read. What remains after the last round waits for the
        // next update.
        for (const Ref<Node>& top : std::exchange(pending->tops, {})) {
            if (top && top->IsActive()) {
                // The tree may have changed since the node was queued, so its top is sought again.
                LayOut(TopOf(*top));
            }
        }
    }
}

// Reaching for the slot's value is enough, since the constructor of Pending does the scheduling.
void StartLayout()
{
    *pending;
}

} // namespace engine
