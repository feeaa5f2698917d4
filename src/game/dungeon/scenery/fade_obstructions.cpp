/*
 * Fades scenery that a sphere swept forward from this node runs into, and brings it back once the
 * sweep misses it. FadeObstructions keeps the nodes of the last sweep in Obstructions and compares
 * them with the new hits, so an object is told only when it enters or leaves the path. Obstruction
 * answers by tweening the alpha of its materials. A sweep runs only after the target has moved far
 * enough.
 */
#include "game/dungeon/scenery/fade_obstructions.h"

#include "engine/camera/camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/visual.h"
#include "engine/tween/tween.h"
#include "game/combat/characters/hero.h"

using namespace engine;

namespace ProjectVQ {

ENGINE_REGISTER(Obstruction);
ENGINE_REGISTER(FadeObstructions);

void Obstruction::Describe(Type<Obstruction>& type)
{
    type.Field("renderers", &Obstruction::renderers);
    type.Field("fadeTime", &Obstruction::fadeTime);
    type.Field("opacity", &Obstruction::opacity);
}

void Obstruction::OnStart()
{
    // The materials are collected once here, and FadeTo works on this list alone.
    for (const Ref<Visual>& renderer : renderers) {
        fadeMaterials.push_back(renderer->OwnMaterial());
    }
}

void Obstruction::OnInteractBegin()
{
    isInteracting = true;
    Fade();
}

void Obstruction::OnInteractEnd()
{
    isInteracting = false;
    Show();
}

void Obstruction::Fade()
{
    FadeTo(opacity);
    isFade = true;
}

void Obstruction::Show()
{
    FadeTo(1);
    isFade = false;
}

void Obstruction::FadeTo(float alpha)
{
    for (const std::shared_ptr<Material>& material : fadeMaterials) {
        // The getter supplies the starting value, so a change of direction begins at the alpha
        // that the material has and not at a fixed end.
        Tween::Property(
            *material, [](const Material& faded) { return faded.GetFloat("_Alpha"); },
            [](Material& faded, float value) { faded.SetFloat("_Alpha", value); }, alpha, fadeTime);
    }
}

void FadeObstructions::Describe(Type<FadeObstructions>& type)
{
    type.Field("target", &FadeObstructions::target);
    type.Field("targetAndObstructionsLayers", &FadeObstructions::targetAndObstructionsLayers);
    type.Field("sphereCastRadius", &FadeObstructions::sphereCastRadius);
    type.Field("distance", &FadeObstructions::distance);
}

void FadeObstructions::OnUpdate()
{
    if (!target && Hero::Instance) {
        target = Hero::Instance->GetNode();
    }
    if (!target) {
        return;
    }
    const Vec3 point = target->Position();
    // lastPoint stays put on a skipped frame, so small steps add up: with a distance of 1 and
    // steps of 0.4 in a line, the third step reaches 1.2 and sweeps.
    if (Distance(point, lastPoint) < distance) {
        return;
    }
    lastPoint = point;
    Sweep();
}

void FadeObstructions::Sweep()
{
    // The cast has no length limit, so what lies beyond the target on these layers is hit as well.
    const std::vector<RayHit> hits = Physics::SphereCastAll(GetNode().Position(), sphereCastRadius, GetNode().Forward(),
                                                            Physics::kUnbounded, targetAndObstructionsLayers);
    std::vector<Ref<Node>> touched;
    for (const RayHit& hit : hits) {
        touched.emplace_back(hit.collider->GetNode());
    }
    if (!hits.empty()) {
        TargetScreenPoint = Camera::Main()->WorldToScreen(target->Position());
    }
    for (const Ref<Node>& hitObject : touched) {
        // The target may be hit by its own sweep and must not fade. Nodes already listed had their
        // turn when they were added.
        if (hitObject == target || std::ranges::find(Obstructions, hitObject) != Obstructions.end()) {
            continue;
        }
        // Listed even if it cannot fade, so that the lookup is not repeated while it stays in the
        // path.
        Obstructions.push_back(hitObject);
        const Ref<CameraInteractable> interactable = hitObject->FindInParents<CameraInteractable>();
        if (interactable && dynamic_cast<IFadeable*>(&*interactable) != nullptr) {
            interactable->OnInteractBegin();
        }
    }
    // With A and B listed and B and C hit, C has been added above, B stays as it is, and A is told
    // that it is over and dropped.
    std::erase_if(Obstructions, [&touched](const Ref<Node>& listed) {
        if (std::ranges::find(touched, listed) != touched.end()) {
            return false;
        }
        // A listed node may have been destroyed since the last sweep; its entry is then dropped
        // without a call.
        if (listed) {
            if (const Ref<CameraInteractable> interactable = listed->FindInParents<CameraInteractable>()) {
                interactable->OnInteractEnd();
            }
        }
        return true;
    });
}

} // namespace ProjectVQ
