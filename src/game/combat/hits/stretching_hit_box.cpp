/*
 * Stretches a hit box between two points at every update, so that it acts as a beam. The nodes
 * that the points follow are looked up when the owner is set and at start; updates only read their
 * positions.
 */
#include "game/combat/hits/stretching_hit_box.h"

#include "game/combat/characters/character.h"
#include "game/combat/hits/hit_box.h"
#include "game/combat/statuses/status_effect.h"

using namespace engine;

namespace ProjectVQ {
namespace {

constexpr float kThickness = 0.5F;

Ref<Node> BodyPointOf(Ref<Character> character)
{
    const Ref<StatusEffect> points = character ? character->GetStatusEffect() : nullptr;
    return points ? points->bodyTransform : nullptr;
}

} // namespace

ENGINE_REGISTER(StretchingHitBox);

void StretchingHitBox::Describe(Type<StretchingHitBox>& type)
{
    type.Extends<EZEvent>();
    type.Field("hitBox", &StretchingHitBox::hitBox);
    type.Field("startPoint", &StretchingHitBox::startPoint);
    type.Field("endPoint", &StretchingHitBox::endPoint);
    type.Field("startTransform", &StretchingHitBox::startTransform);
    type.Field("endTransform", &StretchingHitBox::endTransform);
    type.Field("specifiedStartTransform", &StretchingHitBox::specifiedStartTransform);
    type.Field("specifiedEndTransform", &StretchingHitBox::specifiedEndTransform);
}

void StretchingHitBox::SetOwner(Ref<Character> character)
{
    owner = character;
    FindEnds();
}

void StretchingHitBox::OnStart()
{
    // Takes the place of an owner given earlier through `SetOwner`.
    owner = hitBox->Owner;
    FindEnds();
}

void StretchingHitBox::FindEnds()
{
    startTarget = FindEnd(startTransform, specifiedStartTransform);
    endTarget = FindEnd(endTransform, specifiedEndTransform);
}

Ref<Node> StretchingHitBox::FindEnd(StartTransform kind, Ref<Node> specified) const
{
    if (kind == StartTransform::specifiedTransform) {
        return specified;
    }
    // For `ownerTarget` this is the target the owner has now; a later change of target is not
    // followed until the ends are looked up again. Without an owner the result is null.
    return BodyPointOf(owner && kind == StartTransform::ownerTarget ? owner->target : owner);
}

void StretchingHitBox::OnUpdate()
{
    // An end with nothing to follow keeps the position of its point.
    if (startTarget) {
        startPoint->SetPosition(startTarget->Position());
    }
    if (endTarget) {
        endPoint->SetPosition(endTarget->Position());
    }
    const Vec3 start = startPoint->Position();
    const Vec3 end = endPoint->Position();
    Node& box = hitBox->GetNode();
    // The box is centred between the ends, scaled to their distance along its third axis and
    // turned to the far end. From (0, 0, 0) to (0, 0, 6) it stands at (0, 0, 3) with a length
    // scale of 6.
    box.SetPosition((start + end) / 2.0F);
    box.SetLocalScale({kThickness, kThickness, Distance(start, end)});
    box.LookAt(end);
}

} // namespace ProjectVQ
