/*
 * Publishes the canvas as `Instance`, records the screen's size once, and takes widgets in under a
 * common root node. Initial has to run before other code reads `Instance` or the measurements.
 */
#include "game/core/ui/ui_main_canvas.h"

#include "engine/device/screen.h"
#include "engine/ui/rect.h"

using namespace engine;

namespace Pellorin::GeneralGameTool {

ENGINE_REGISTER(UIMainCanvas);

void UIMainCanvas::Describe(Type<UIMainCanvas>& type)
{
    type.Field("cloneUIRoot", &UIMainCanvas::m_cloneUIRoot);
    type.Field("setDDOL", &UIMainCanvas::m_setDDOL);
}

void UIMainCanvas::Initial()
{
    Instance = this;
    RectTransform = Rect::Of(GetNode());
    if (m_setDDOL) {
        GetNode().KeepAcrossLoads();
    }
    screenWidth = Screen::Size().x;
    screenHeight = Screen::Size().y;
    // Both operands are floats, so 1920 by 1080 gives 0.5625.
    ratio = screenHeight / screenWidth;
}

void UIMainCanvas::SetIn(Node& transform) const
{
    transform.SetParent(m_cloneUIRoot, Keep::LocalPose);
    transform.SetLocalEuler(Vec3(0));
    transform.SetLocalScale(Vec3(1));
}

} // namespace Pellorin::GeneralGameTool
