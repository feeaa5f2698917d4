/*
 * Small, independent components for scenes: a trigger that swaps objects, a sprite replacer, a
 * quit action, a model viewer's camera control and a delayed spawner. They share no state, and
 * each works on its own node or on the references set in its fields.
 */
#include "game/dungeon/scenery/scene_helpers.h"

#include "engine/camera/free_look_camera.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/runtime.h"
#include "engine/ui/graphics/image.h"

using namespace engine;

namespace ProjectVQ {

namespace {

constexpr float kDummyDelay = 0.5F; ///< Seconds after the start.

} // namespace

ENGINE_REGISTER(WorldEnableTrigger);
ENGINE_REGISTER(SpriteAtlasSetter);
ENGINE_REGISTER(ExitApp);
ENGINE_REGISTER(ModelViewerCamera);
ENGINE_REGISTER(SpawnDummy);
ENGINE_REGISTER(SpellBase);

void WorldEnableTrigger::Describe(Type<WorldEnableTrigger>& type)
{
    type.Field("off_GameObjects", &WorldEnableTrigger::off_GameObjects);
    type.Field("on_GameObjects", &WorldEnableTrigger::on_GameObjects);
}

void WorldEnableTrigger::OnTriggerEnter(Collider& other)
{
    if (other.GetNode().HasTag("Player")) {
        Swap(true);
    }
}

void WorldEnableTrigger::OnTriggerExit(Collider& other)
{
    if (other.GetNode().HasTag("Player")) {
        Swap(false);
    }
}

void WorldEnableTrigger::Swap(bool entered) const
{
    // Both lists are forced to a state, whatever it was before: leaving shows the first and hides
    // the second. Nothing is set at the start, so the objects keep their own state until the hero
    // first crosses the border. A node in both lists follows the second, which is applied last.
    for (const Ref<Node>& node : off_GameObjects) {
        node->SetActive(!entered);
    }
    for (const Ref<Node>& node : on_GameObjects) {
        node->SetActive(entered);
    }
}

void SpriteAtlasSetter::Describe(Type<SpriteAtlasSetter>& type)
{
    type.Field("atlas", &SpriteAtlasSetter::atlas);
}

void SpriteAtlasSetter::OnStart()
{
    if (atlas.empty()) {
        return;
    }
    // An Image takes precedence, and a SpriteRenderer is tried only without one. The name has to
    // be read from the current sprite before that is replaced, since it is the key for the lookup
    // in the atlas.
    if (const Ref<Image> image = GetNode().Find<Image>()) {
        spriteName = image->GetSprite().Name();
        image->SetSprite(Sprite::Find(atlas, spriteName));
    } else if (const Ref<SpriteRenderer> renderer = GetNode().Find<SpriteRenderer>()) {
        spriteName = renderer->GetSprite().Name();
        renderer->SetSprite(Sprite::Find(atlas, spriteName));
    }
}

void ExitApp::Describe(Type<ExitApp>& type)
{
    type.Action("QuitApp", &ExitApp::QuitApp);
}

void ExitApp::QuitApp()
{
    Runtime::Current().RequestQuit();
}

void ModelViewerCamera::Describe(Type<ModelViewerCamera>& type)
{
    type.Field("XAxisName", &ModelViewerCamera::XAxisName);
    type.Field("YAxisName", &ModelViewerCamera::YAxisName);
}

void ModelViewerCamera::OnStart()
{
    // The camera must sit on this same node, as it is used from here on without a check.
    viewerCamera = GetNode().Find<FreeLookCamera>();
    viewerCamera->SetAxisNames("", "");
}

void ModelViewerCamera::OnUpdate()
{
    // Input is passed on every update, as zero while the pointer is up, so a release overwrites
    // the last drag.
    viewerCamera->SetInput(Input::IsPointerHeld() ? Vec2{Input::Axis(XAxisName), Input::Axis(YAxisName)} : Vec2{});
}

void SpawnDummy::Describe(Type<SpawnDummy>& type)
{
    type.Field("dummy", &SpawnDummy::dummy);
}

void SpawnDummy::OnStart()
{
    CallAfter(kDummyDelay, [this] {
        // The place is read when the delay ends, so a node that moved in the meantime gets its
        // dummy at the new spot.
        dummy->Copy({.parent = GetNode(), .position = GetNode().Position(), .rotation = GetNode().Rotation()});
    });
}

void SpellBase::Describe(Type<SpellBase>& type)
{
    type.Field("character", &SpellBase::character);
}

} // namespace ProjectVQ
