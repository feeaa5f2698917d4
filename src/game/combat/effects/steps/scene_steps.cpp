/*
 * Carries out effect steps on the scene: particles, hints, the camera, the time scale, node
 * switching, pooling and looks. Describe lists a step's fields and DoEvent does its work; the
 * steps that look up a character or collect materials do so in OnStart, which has to run before
 * they fire. The time scale and the camera noise belong to the whole game, so their undoing goes
 * through UndoAfter to a shared runner. Delays that concern nodes are scheduled by the step
 * itself. Camera steps reach the rig through CameraController::instance, which must be set by
 * then.
 */
#include "game/combat/effects/steps/scene_steps.h"

#include "engine/camera/camera_shake.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"
#include "game/combat/characters/character.h"
#include "game/combat/feedback/camera_controller.h"
#include "game/core/resources/pooling_manager.h"
#include "game/core/tools/general_coroutine_runner.h"
#include "game/ui/toasts/hint_view.h"

using namespace engine;

namespace ProjectVQ {
namespace {

constexpr float kColorFadeSeconds = 4;

/// What a step changes for the whole game must be undone even when the step is destroyed first.
void UndoAfter(float seconds, std::function<void()> undo)
{
    // As the step may be gone when this runs, `undo` must hold what it needs by value and never
    // the step's `this`.
    DrommelGameCore::Static::GeneralCoroutineRunner::Instance().CallAfter(seconds, std::move(undo));
}

} // namespace

ENGINE_REGISTER(EPlayParticleSystem);

void EPlayParticleSystem::Describe(Type<EPlayParticleSystem>& type)
{
    type.Extends<EZEvent>();
    type.Field("particleSystems", &EPlayParticleSystem::particleSystems);
}

void EPlayParticleSystem::DoEvent()
{
    EZEvent::DoEvent();
    for (const Ref<ParticleSystem>& particles : particleSystems) {
        // Empty entries are skipped, so one unset slot does not keep the rest from playing.
        if (particles) {
            particles->Play();
        }
    }
}

ENGINE_REGISTER(EStopParticleSystem);

void EStopParticleSystem::Describe(Type<EStopParticleSystem>& type)
{
    type.Extends<EZEvent>();
    type.Field("particleSystems", &EStopParticleSystem::particleSystems);
}

void EStopParticleSystem::DoEvent()
{
    EZEvent::DoEvent();
    for (const Ref<ParticleSystem>& particles : particleSystems) {
        particles->Stop();
    }
}

ENGINE_REGISTER(EPlaySound);

void EPlaySound::Describe(Type<EPlaySound>& type)
{
    type.Extends<EZEvent>();
    type.Field("EventReference", &EPlaySound::EventReference);
}

ENGINE_REGISTER(EPlayHintText);

void EPlayHintText::Describe(Type<EPlayHintText>& type)
{
    type.Extends<EZEvent>();
    type.Field("message", &EPlayHintText::message);
}

void EPlayHintText::DoEvent()
{
    HintView::instance->PlayHint(message);
}

ENGINE_REGISTER(EShakeCamera);

void EShakeCamera::Describe(Type<EShakeCamera>& type)
{
    type.Extends<EZEvent>();
    type.Field("shakeType", &EShakeCamera::shakeType);
    type.Field("impulseSource", &EShakeCamera::impulseSource);
    type.Field("amplitudeGain", &EShakeCamera::amplitudeGain);
    type.Field("frequencyGain", &EShakeCamera::frequencyGain);
    type.Field("duration", &EShakeCamera::duration);
}

void EShakeCamera::DoEvent()
{
    const CameraController& rig = *CameraController::instance;
    if (shakeType == ShakeType::impulse) {
        // A single push along the top-down camera's line of sight. The gains and `duration` serve
        // only the noise shake.
        impulseSource->Generate(rig.topDownCam->GetNode().Forward());
        return;
    }
    // The rig finds its noise in its own OnStart, so this branch needs a rig that has started.
    const Ref<CameraNoise> noise = rig.virtualCameraNoise;
    noise->SetGains(amplitudeGain, frequencyGain);
    // The lambda copies the reference and not the step, so the noise can be silenced without the
    // step.
    UndoAfter(duration, [noise] { noise->SetGains(0, 0); });
}

ENGINE_REGISTER(EEnableZoomOutCamera);

void EEnableZoomOutCamera::DoEvent()
{
    CameraController::instance->ZoomOut();
}

ENGINE_REGISTER(ESetTimeScale);

void ESetTimeScale::Describe(Type<ESetTimeScale>& type)
{
    type.Extends<EZEvent>();
    type.Field("targetTime", &ESetTimeScale::targetTime);
    type.Field("duration", &ESetTimeScale::duration);
}

void ESetTimeScale::DoEvent()
{
    Time::SetScale(targetTime);
    // The wait runs in slowed time: at a scale of 0.2, a duration of 1 lasts about 5 real seconds.
    UndoAfter(duration, [] { Time::SetScale(1); });
}

void ESetTimeScale::OnLoaded()
{
    // Refused on loading, before the step could stop the very clock its undo waits on.
    if (targetTime <= 0) {
        throw Error("targetTime must be above 0, or its duration would never pass");
    }
}

ENGINE_REGISTER(ESetGameObject);

void ESetGameObject::Describe(Type<ESetGameObject>& type)
{
    type.Extends<EZEvent>();
    type.Field("setTo", &ESetGameObject::setTo);
    type.Field("gameObjects", &ESetGameObject::gameObjects);
    type.Field("disableTime", &ESetGameObject::disableTime);
}

void ESetGameObject::DoEvent()
{
    // Drops a switch-off still pending from an earlier firing. With a `disableTime` of 2 and
    // firings at 0 and 1.5 seconds, the nodes go off at 3.5 and not at 2. It comes first so that
    // it cannot cancel what this firing schedules.
    CancelCalls();
    EZEvent::DoEvent();
    SwitchAll(setTo);
    if (disableTime > 0) {
        CallAfter(disableTime, [this] { SwitchAll(false); });
    }
}

void ESetGameObject::SwitchAll(bool active) const
{
    for (const Ref<Node>& node : gameObjects) {
        if (node) {
            node->SetActive(active);
        }
    }
}

ENGINE_REGISTER(EChangeCharacterMaterialEmission);

void EChangeCharacterMaterialEmission::Describe(Type<EChangeCharacterMaterialEmission>& type)
{
    type.Extends<EZEvent>();
    type.Field("targetColorName", &EChangeCharacterMaterialEmission::targetColorName);
    type.Field("color", &EChangeCharacterMaterialEmission::color);
}

void EChangeCharacterMaterialEmission::DoEvent()
{
    for (const Ref<Visual>& renderer : character->renderers) {
        // The shared material is tested first, so only renderers that have the property get a
        // material of their own. The property just selects them; the fade changes the main colour.
        if (renderer->GetMaterial().Has(targetColorName)) {
            Material& material = *renderer->OwnMaterial();
            // Ends a fade still running from an earlier firing, or two tweens would write the same
            // colour.
            Tween::KillAll(material);
            Tween::Property(material, &Material::MainColor, &Material::SetMainColor, color, kColorFadeSeconds);
        }
    }
}

void EChangeCharacterMaterialEmission::OnStart()
{
    character = GetNode().FindInParents<Character>();
}

} // namespace ProjectVQ

ENGINE_REGISTER(EDestoryGameObject);

void EDestoryGameObject::Describe(Type<EDestoryGameObject>& type)
{
    type.Extends<EZEvent>();
    type.Field("delay", &EDestoryGameObject::delay);
    type.Field("target", &EDestoryGameObject::target);
}

void EDestoryGameObject::DoEvent()
{
    // The targets are worked out when the delay has passed, not when the step fires.
    CallAfter(delay, [this] { std::ranges::for_each(TargetsOrSelf(target), &Node::Destroy); });
}

ENGINE_REGISTER(EBackToPool);

void EBackToPool::Describe(Type<EBackToPool>& type)
{
    type.Extends<EZEvent>();
    type.Field("delay", &EBackToPool::delay);
    type.Field("target", &EBackToPool::target);
}

void EBackToPool::DoEvent()
{
    CallAfter(delay, [this] {
        // The pooled part is looked up after the delay too. Without one, it is the step's own node
        // that goes, even if `target` names another.
        if (const auto pooled = (target ? *target : GetNode()).Find<PoolingInstance>()) {
            pooled->ForceBackToPool();
        } else {
            GetNode().Destroy();
        }
    });
}

ENGINE_REGISTER(ESetMaterialTo);

void ESetMaterialTo::Describe(Type<ESetMaterialTo>& type)
{
    type.Extends<EZEvent>();
    type.Field("renderers", &ESetMaterialTo::renderers);
    type.Field("propertyString", &ESetMaterialTo::propertyString);
    type.Field("SetColorTo", &ESetMaterialTo::SetColorTo);
    type.Field("time", &ESetMaterialTo::time);
    type.Field("setAlpha", &ESetMaterialTo::setAlpha);
    type.Field("setSaturation", &ESetMaterialTo::setSaturation);
}

void ESetMaterialTo::DoEvent()
{
    EZEvent::DoEvent();
    // An opacity fade takes the place of the colour change, while the saturation fade below can
    // join either. With only `setSaturation` on, the colour changes at once and the saturation
    // then fades.
    if (setAlpha) {
        FadeToZero("_Alpha");
    } else {
        for (const Ref<Visual>& renderer : renderers) {
            renderer->OwnMaterial()->SetColor(propertyString, SetColorTo);
        }
    }
    if (setSaturation) {
        FadeToZero("_Saturation");
    }
}

void ESetMaterialTo::OnStart()
{
    // The copies are taken only when a fade is wanted, so `fadeMaterials` stays empty for a plain
    // colour change.
    if (setAlpha || setSaturation) {
        for (const Ref<Visual>& renderer : renderers) {
            fadeMaterials.push_back(renderer->OwnMaterial());
        }
    }
}

void ESetMaterialTo::FadeToZero(std::string property)
{
    // Without materials there is no first one to read the starting value from.
    if (fadeMaterials.empty()) {
        return;
    }
    // The first material sets the start for all: if it stands at 0.8 and another at 0.4, both are
    // driven down from 0.8.
    const float from = fadeMaterials.front()->GetFloat(property);
    // The tween outlives this call, so it keeps its own list, whose shared pointers hold the
    // materials alive, and its own property name.
    Tween::Between(*this, from, 0, time, [materials = fadeMaterials, property = std::move(property)](float value) {
        for (const std::shared_ptr<Material>& material : materials) {
            material->SetFloat(property, value);
        }
    });
}

ENGINE_REGISTER(ESetSpriteColor);

void ESetSpriteColor::Describe(Type<ESetSpriteColor>& type)
{
    type.Extends<EZEvent>();
    type.Field("spriteRenderer", &ESetSpriteColor::spriteRenderer);
}

void ESetSpriteColor::DoEvent()
{
    spriteRenderer->SetColor({0.5F, 0.5F, 0.5F});
}
