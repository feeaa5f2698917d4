#pragma once

#include "engine/ui/rect.h"

namespace engine {

struct Look;

/// A component that works on its node's rectangle. One that overrides `OnWake` calls this one's.
class Widget : public Component {
public:
    Rect& GetRect() const;

    /// False inside a `CanvasGroup` that is not interactable.
    bool GroupsAllowInput() const;

    /// Lets an enabled widget change how its node and everything below is drawn and hit.
    virtual void Affect(Look& /*look*/) const {}

protected:
    void OnWake() override { GetRect(); }

private:
    mutable Ref<Rect> m_rect;
};

} // namespace engine
