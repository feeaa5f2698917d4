#pragma once

namespace engine {

class Node;

/// A component whose contents have a natural size, which layout groups and size fitters ask for. When the answer
/// changes it calls `Rect::RequestLayout`.
class PreferredSize {
public:
    virtual ~PreferredSize() = default;

    virtual float PreferredWidth() const = 0;
    virtual float PreferredHeight(float width) const = 0;
};

/// Lays out the groups and fitters on and below a node now, also while it is inactive, so that sizes can be read.
void RebuildLayout(Node& node);

/// Notes that a node's size or contents changed.
void QueueLayout(Node& node);

/// Fits the canvases and lays out what was queued. It runs at the end of each frame, and before drawing and hit tests.
void UpdateLayout();

/// Starts the end-of-frame pass in this runtime.
void StartLayout();

} // namespace engine
