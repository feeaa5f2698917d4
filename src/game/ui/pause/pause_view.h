#pragma once

#include "game/core/framework/scene_roots.h"

/// Holds every character still while it shows, and offers the way out of a run.
class PauseView : public Pellorin::GameCore::UI::UIRoot {
public:
    static void Describe(engine::Type<PauseView>& type);

    void Initial() override {}

    /// Gives the run up. The tutorial cannot be left this way.
    void Button_BackToTown();

private:
    void OnEnable() override;
    void OnDisable() override;
};
