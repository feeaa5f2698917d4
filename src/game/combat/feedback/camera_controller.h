#pragma once

#include "game/core/framework/scene_roots.h"

namespace engine {
class Animator;
class Camera;
class CameraBrain;
class CameraNoise;
class ImpulseSource;
class VirtualCamera;
} // namespace engine

/// The camera rig: it follows the hero, fits its distance to the screen, zooms out and shakes. The rotation of its node
/// says which way is up for the sticks.
class CameraController : public Pellorin::GameCore::Ingame::Actor {
public:
    static inline engine::Ref<CameraController> instance;

    static void Describe(engine::Type<CameraController>& type);

    static void SetVirtualCameraRatio(engine::Ref<engine::VirtualCamera> vCam, float f);
    static int GetPriority() { return 1; }

    void Initial() override;
    void SetToFollow(engine::Ref<engine::Node> t) const;
    /// Stands farther back on a narrower screen, so that every screen shows the same width.
    void SetCameraDistance();

    void ShakeCam() const;
    /// Jolts the picture along the line of sight.
    void Jolt(const engine::ImpulseSource& source) const;
    /// Pulls back until `zoomInDelay` after the last call.
    void ZoomOut();
    /// Turns the hero to face the camera.
    void OpenEquipmentView() const;
    /// The camera's bloom is always on.
    void EnableBloom() {}

    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::CameraBrain> cameraBrain;
    engine::Ref<engine::VirtualCamera> topDownCam;
    engine::Ref<engine::VirtualCamera> runeCam;
    engine::Ref<engine::VirtualCamera> equipmentCam;
    engine::Ref<engine::VirtualCamera> bossFightCam;
    engine::Ref<engine::CameraNoise> virtualCameraNoise; ///< Of `topDownCam`.
    engine::Ref<engine::Node> itemCollectPoint;          ///< Where collected items fly to.
    engine::Ref<engine::Animator> bagAnimation;
    engine::Ref<engine::Node> heroTorchRadius;
    float menuCameraMoveSpeed = 0.3F; ///< Seconds of the blend to a menu's camera.

    float screenWidth = 0; ///< Pixels.
    float screenHeight = 0;
    float ratio = 0; ///< Height to width.

private:
    void OnStart() override;

    engine::Routine ZoomIn();

    float cameraDistance = 22; ///< Metres, on a screen of the reference shape.
    engine::Ref<engine::VirtualCamera> zoomOutCamera;
    float zoomInDelay = 0; ///< Seconds, like the two blend times below.
    float zoomOutCameraMoveSpeed = 0.3F;
    float zoomInCameraMoveSpeed = 0.8F;
    engine::Ref<engine::ImpulseSource> impulseSource;
};
