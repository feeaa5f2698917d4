/*
 * Drags a ground marker by the pointer's movement and fires event lists when it appears and when
 * the pointer lifts. The release event is skipped if the main hand's skill was cancelled, but the
 * end events run either way.
 */
#include "game/combat/controls/casting_ring.h"

#include "engine/input/input.h"
#include "game/combat/characters/hero.h"
#include "game/ui/hud/skill_button_view_manager.h"

using namespace engine;

ENGINE_REGISTER(CastingRing);

void CastingRing::Describe(Type<CastingRing>& type)
{
    type.Field("xClamp", &CastingRing::xClamp);
    type.Field("zClamp", &CastingRing::zClamp);
    type.Field("mouseSensity", &CastingRing::mouseSensity);
    type.Field("Dampening", &CastingRing::Dampening);
    type.Field("startEvents", &CastingRing::startEvents);
    type.Field("endEvents", &CastingRing::endEvents);
    type.Field("mouseUpEvent", &CastingRing::mouseUpEvent);
}

void CastingRing::Move()
{
    const Vec2 pulled = (Input::PointerPosition() - lastInputPosition) * mouseSensity;
    lastInputPosition = Input::PointerPosition();
    deltaInput = Vec3(pulled.x, 0, pulled.y);
    remainingTranslation += deltaInput;
    // The share taken of the outstanding pull depends on the frame time: a Dampening of 10 over
    // 0.02 s moves about 18% of it, and the rest waits for later frames.
    const Vec3 step = remainingTranslation * (Dampening < 0 ? 1 : Clamp01(1 - std::exp(-Dampening * Time::Delta())));
    remainingTranslation -= step;

    Node& ring = GetNode();
    ring.SetLocalPosition(ring.LocalPosition() + step);
    const Vec3 hero = ProjectVQ::Hero::Instance->Position();
    // The limit is a box around the hero, not a circle, and its zero height holds the ring level
    // with the hero.
    const Vec3 reach(xClamp, 0, zClamp);
    ring.SetPosition(glm::clamp(ring.Position(), hero - reach, hero + reach));
}

void CastingRing::OnEnable()
{
    // Starts from the present pointer position, so that the first Move does not count the distance
    // from an older one.
    lastInputPosition = Input::PointerPosition();
    DoEvents(startEvents);
}

void CastingRing::OnUpdate()
{
    if (Input::IsPointerHeld()) {
        Move();
    }
    if (Input::WasPointerReleased()) {
        if (mouseUpEvent && !SkillButtonViewManager::instance->mainHandSkillbutton->cancelSkill) {
            mouseUpEvent->DoEvent();
        }
        DoEvents(endEvents);
    }
}
