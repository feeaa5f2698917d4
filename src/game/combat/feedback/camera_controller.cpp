/*
 * Runs the camera rig that other code reaches through `instance`. Initial publishes the rig and
 * fits the camera distances to the screen, and OnStart then finds the noise that shakes use.
 * Zooming out switches an extra camera on and leaves a routine waiting to switch it off again.
 */
#include "game/combat/feedback/camera_controller.h"

#include "engine/animation/animator.h"
#include "engine/camera/camera.h"
#include "engine/camera/camera_brain.h"
#include "engine/camera/camera_shake.h"
#include "engine/device/screen.h"
#include "game/combat/characters/hero.h"

using namespace engine;

namespace {

constexpr float kReferenceRatio = 2.166886F; ///< Height to width.

} // namespace

ENGINE_REGISTER(CameraController);

void CameraController::Describe(Type<CameraController>& type)
{
    type.Field("cam", &CameraController::cam);
    type.Field("cameraBrain", &CameraController::cameraBrain);
    type.Field("topDownCam", &CameraController::topDownCam);
    type.Field("runeCam", &CameraController::runeCam);
    type.Field("equipmentCam", &CameraController::equipmentCam);
    type.Field("bossFightCam", &CameraController::bossFightCam);
    type.Field("itemCollectPoint", &CameraController::itemCollectPoint);
    type.Field("bagAnimation", &CameraController::bagAnimation);
    type.Field("heroTorchRadius", &CameraController::heroTorchRadius);
    type.Field("cameraDistance", &CameraController::cameraDistance);
    type.Field("zoomOutCamera", &CameraController::zoomOutCamera);
    type.Field("zoomInDelay", &CameraController::zoomInDelay);
    type.Field("zoomOutCameraMoveSpeed", &CameraController::zoomOutCameraMoveSpeed);
    type.Field("zoomInCameraMoveSpeed", &CameraController::zoomInCameraMoveSpeed);
    type.Field("menuCameraMoveSpeed", &CameraController::menuCameraMoveSpeed);
    type.Field("impulseSource", &CameraController::impulseSource);
    type.Action("ShakeCam", &CameraController::ShakeCam);
    type.Action("ZoomOut", &CameraController::ZoomOut);
}

// Despite its name, `f` is the new framing distance itself. An empty reference is ignored.
void CameraController::SetVirtualCameraRatio(Ref<VirtualCamera> vCam, float f)
{
    // A camera without a distance frames nothing: it sits at its offset.
    if (vCam && vCam->FramingDistance() > 0) {
        vCam->SetFramingDistance(f);
    }
}

void CameraController::Initial()
{
    instance = this;
    SetCameraDistance();
    GetNode().KeepAcrossLoads();
}

void CameraController::OnStart()
{
    if (topDownCam) {
        virtualCameraNoise = topDownCam->GetNode().Find<CameraNoise>();
    }
}

void CameraController::SetToFollow(Ref<Node> t) const
{
    for (const Ref<VirtualCamera>& camera : {bossFightCam, topDownCam, runeCam, equipmentCam, zoomOutCamera}) {
        camera->SetFollow(t);
    }
    runeCam->SetLookAt(t);
    equipmentCam->SetLookAt(t);
}

void CameraController::SetCameraDistance()
{
    screenWidth = Screen::Size().x;
    screenHeight = Screen::Size().y;
    ratio = screenHeight / screenWidth;
    // A 1080 by 1920 screen has a ratio of 1.78, so a `cameraDistance` of 22 becomes about 18; at
    // the reference ratio it stays 22. The boss and zoom-out cameras keep their own distances.
    for (const Ref<VirtualCamera>& camera : {topDownCam, runeCam, equipmentCam}) {
        SetVirtualCameraRatio(camera, ratio / kReferenceRatio * cameraDistance);
    }
}

void CameraController::ShakeCam() const
{
    Jolt(*impulseSource);
}

void CameraController::Jolt(const ImpulseSource& source) const
{
    source.Generate(topDownCam->GetNode().Forward());
}

void CameraController::ZoomOut()
{
    // Set before the camera is switched on, so that the pull back blends at this speed and not at
    // the one ZoomIn left behind.
    cameraBrain->SetDefaultBlendTime(zoomOutCameraMoveSpeed);
    zoomOutCamera->GetNode().SetActive(true);
    // Ends the wait of an earlier call. With a `zoomInDelay` of 2 and calls at 0 and 1.5 seconds,
    // the camera returns at 3.5.
    StopRoutines();
    StartRoutine(ZoomIn());
}

Routine CameraController::ZoomIn()
{
    // Counted in game time, so slow motion stretches the wait.
    co_await GameSeconds(zoomInDelay);
    cameraBrain->SetDefaultBlendTime(zoomInCameraMoveSpeed);
    zoomOutCamera->GetNode().SetActive(false);
}

void CameraController::OpenEquipmentView() const
{
    Node& hero = ProjectVQ::Hero::Instance->GetNode();
    // The direction runs from the hero to the camera; the other way round, the hero would show its
    // back.
    hero.Face(Flat(cam->GetNode().Position() - hero.Position()));
}
