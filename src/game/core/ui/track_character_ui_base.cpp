/*
 * Places a widget over a world position by projecting it through a camera into a frame.
 */
#include "game/core/ui/track_character_ui_base.h"

#include "engine/camera/camera.h"
#include "engine/ui/rect.h"

using namespace engine;

namespace Pellorin::GameCore::UI {

ENGINE_REGISTER(TrackCharacterUIBase);

void TrackCharacterUIBase::Describe(Type<TrackCharacterUIBase>& type)
{
    type.Field("target", &TrackCharacterUIBase::target);
    type.Field("offset", &TrackCharacterUIBase::offset);
    type.Field("targetRoot", &TrackCharacterUIBase::m_targetRoot);
    type.Field("main", &TrackCharacterUIBase::m_main);
}

void TrackCharacterUIBase::ForceUpdate()
{
    const Ref<Camera> camera = m_main ? m_main : Camera::Main();
    if (!target || !camera || !UIMainCanvas) {
        return;
    }
    const Vec2 inView(camera->WorldToViewport(target->Position() + offset));
    const Vec2 frameSize = (m_targetRoot ? m_targetRoot : UIMainCanvas)->Size();
    // The viewport runs from 0 to 1, so subtracting 0.5 measures from the frame's centre: (0.75,
    // 0.5) in a frame of 1920 by 1080 gives (480, 0).
    GetNode().SetLocalPosition(Vec3((inView - 0.5F) * frameSize, 0));
}

} // namespace Pellorin::GameCore::UI
