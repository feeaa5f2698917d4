/*
 * Breaks a prop once, when a moving hero is inside its trigger volume. Break throws a copy of the
 * fragments, hides the whole prop and schedules the fade and the clean-up. ScatterFragments
 * collects the pieces' materials in fadeMaterials, and FadeFragments reads that list later, so the
 * scattering has to come first. Loot follows only at one particular tutorial value.
 */
#include "game/dungeon/scenery/breakable_object.h"

#include "engine/base/random.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/visual.h"
#include "engine/tween/tween.h"
#include "game/cloudsave/cloud_save.h"
#include "game/combat/ai/ai_variable_bool.h"
#include "game/combat/characters/hero.h"
#include "game/combat/projectiles/bullet_manager.h"
#include "game/dungeon/loot/item_drop_system.h"

using namespace engine;

namespace ProjectVQ {

namespace {

constexpr float kPiecesLast = 4; ///< Seconds, for the pieces and for the prop itself.
constexpr float kFadeDelay = 2;  ///< Seconds before the pieces begin to fade.
constexpr float kFadeSeconds = 2;
constexpr int kLeastPotRolls = 3;
constexpr int kMostPotRolls = 4;
constexpr int kTutorialDone = 1;

} // namespace

ENGINE_REGISTER(BreakableObject);

void BreakableObject::Describe(Type<BreakableObject>& type)
{
    type.Field("Fragments", &BreakableObject::Fragments);
    type.Field("parent", &BreakableObject::parent);
    type.Field("parentRenderer", &BreakableObject::parentRenderer);
    type.Field("nmo", &BreakableObject::nmo);
    type.Field("Force", &BreakableObject::Force);
    type.Field("Spread", &BreakableObject::Spread);
    type.Field("trigger", &BreakableObject::trigger);
}

void BreakableObject::OnTriggerStay(Collider& other)
{
    // Checked for as long as the contact lasts, so a hero who stood still inside the volume breaks
    // the prop on starting to move.
    if (trigger || !other.GetNode().HasTag("Player") || !Hero::Instance || !Hero::Instance->characterBool->isMoving) {
        return;
    }
    // Set before anything else happens, so that further contact calls return at once.
    trigger = true;
    if (const Ref<BoxCollider> volume = GetNode().Find<BoxCollider>()) {
        volume->SetEnabled(false);
    }
    Break();
}

void BreakableObject::Break()
{
    ScatterFragments(Hero::Instance->Position());
    // The fade starts after 2 seconds and takes 2 more, so it ends at about the 4 seconds at which
    // the pieces and the prop are destroyed.
    CallAfter(kFadeDelay, [this] { FadeFragments(); });
    nmo->SetEnabled(false);
    // The prop vanishes from view now but its node stays until the delayed destruction, while the
    // copied pieces take its place.
    parentRenderer->SetEnabled(false);
    parent->DestroyAfter(kPiecesLast);
    if (Record().Tutorial() == kTutorialDone) {
        SpillLoot();
    }
}

void BreakableObject::ScatterFragments(const Vec3& from)
{
    // The pieces hang from the bullet container and not from the prop, so hiding or destroying the
    // prop leaves them alone.
    Node& pieces = Fragments->Copy({.parent = BulletContainer::Instance->GetNode(),
                                    .position = parent->Position(),
                                    .rotation = parent->Rotation()});
    pieces.SetLocalScale(parent->LocalScale());
    for (const Ref<Collider>& piece : pieces.FindAllInChildren<Collider>()) {
        const Ref<RigidBody> body = piece->GetNode().FindInParents<RigidBody>();
        // A collider with no rigid body above it cannot be thrown and is skipped, so its material
        // does not join the fade either.
        if (!body) {
            continue;
        }
        body->AddExplosionForce(Force, from, Spread);
        if (const Ref<Visual> look = piece->GetNode().FindInChildren<Visual>()) {
            fadeMaterials.push_back(look->OwnMaterial());
        }
        piece->GetNode().DestroyAfter(kPiecesLast);
    }
}

void BreakableObject::FadeFragments() const
{
    if (fadeMaterials.empty()) {
        return;
    }
    // One tween drives all the materials, starting from the alpha of the first.
    const float from = fadeMaterials.front()->GetFloat("_Alpha");
    // The tween keeps the materials of pieces that are gone before it ends.
    Tween::Between(*fadeMaterials.front(), from, 0.0F, kFadeSeconds, [materials = fadeMaterials](float alpha) {
        for (const std::shared_ptr<Material>& material : materials) {
            material->SetFloat("_Alpha", alpha);
        }
    });
}

void BreakableObject::SpillLoot() const
{
    // The added 1 allows for an upper bound that the draw leaves out, giving 3 or 4 rolls. The
    // count is drawn once, before the first drop.
    for (int left = Random().Int(kLeastPotRolls, kMostPotRolls + 1); left > 0; --left) {
        ItemDropSystem::Instance->Drop(SourceType::Pot, GetNode().Position(), 1, 1);
    }
}

} // namespace ProjectVQ
