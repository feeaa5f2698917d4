/*
 * Keeps the menu canvas across scene loads and adds a UI camera to the main camera's overlays.
 */
#include "game/core/ui/menu_canvas.h"

#include "engine/camera/camera.h"

namespace ProjectVQ::UI {

ENGINE_REGISTER(MenuCanvas);
ENGINE_REGISTER(UICameraOverlayStackSetter);

void MenuCanvas::Initial()
{
    GetNode().KeepAcrossLoads();
}

void UICameraOverlayStackSetter::OnStart()
{
    // Runs once, at start, for the camera that is the main one then.
    engine::Camera::Main()->AddOverlay(GetNode().Get<engine::Camera>());
}

} // namespace ProjectVQ::UI
