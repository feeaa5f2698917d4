#pragma once

#include "engine/scene/component.h"

/// A view of the scene "TownUI", which is made anew on each return to town. All start hidden.
class TownUI : public engine::Component {
public:
    static void Describe(engine::Type<TownUI>& type);

    /// After each load of the scene, before the view has woken.
    virtual void Initial() {}
    /// An override fills the view, then calls this.
    virtual void Open();
    virtual void Close();
    /// For a close button: an override closes the view through the menu manager, which restores the HUD.
    virtual void CloseViaMenuManager() {}
    /// Layouts follow their contents by themselves, so there is nothing to force.
    void ForceRefreshArray() const {}

    bool IsOpening = false;
};
