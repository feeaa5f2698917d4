#pragma once

#include "game/core/framework/scene_roots.h"

namespace ProjectVQ::UI {

/// The canvas of the HUD and the menus, which outlasts scene loads.
class MenuCanvas : public Pellorin::GameCore::UI::UIRoot {
public:
    void Initial() override;
};

/// Has the camera on its node drawn over the main camera's picture.
class UICameraOverlayStackSetter : public engine::Component {
private:
    void OnStart() override;
};

} // namespace ProjectVQ::UI
