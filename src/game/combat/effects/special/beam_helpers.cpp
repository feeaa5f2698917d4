/*
 * Small helpers that place, stretch or turn lightning and beam visuals. Each works alone on its
 * own node: two adjust it on update, and the arcane beam turns once whenever it is enabled.
 * ChainedVisual merely holds its two ends.
 */
#include "game/combat/effects/special/beam_helpers.h"

#include "engine/base/random.h"
#include "engine/render/particle_system.h"
#include "game/combat/characters/hero.h"

using namespace engine;

ENGINE_REGISTER(ChainedVisual);
ENGINE_REGISTER(LightningStrike);
ENGINE_REGISTER(LightningSizeController);
ENGINE_REGISTER(ArcaneBeam);

void ChainedVisual::Describe(Type<ChainedVisual>& type)
{
    type.Field("startPoint", &ChainedVisual::startPoint);
    type.Field("endPoint", &ChainedVisual::endPoint);
}

void LightningStrike::Describe(Type<LightningStrike>& type)
{
    type.Field("targets", &LightningStrike::targets);
    type.Field("attackInterval", &LightningStrike::attackInterval);
    type.Field("pfx", &LightningStrike::pfx);
}

void LightningStrike::OnUpdate()
{
    // The empty list has to be ruled out before Pick is called below.
    if (Time::Now() <= lastAttackTime + attackInterval || targets.empty()) {
        return;
    }
    lastAttackTime = Time::Now();
    // If the picked point is gone, the effect still plays where the node already stands.
    if (const Ref<Node>& point = Random().Pick(targets)) {
        GetNode().SetPosition(point->Position());
    }
    if (pfx) {
        pfx->Play();
    }
}

void LightningSizeController::Describe(Type<LightningSizeController>& type)
{
    type.Field("pointA", &LightningSizeController::pointA);
    type.Field("pointB", &LightningSizeController::pointB);
}

void LightningSizeController::OnUpdate()
{
    if (pointA && pointB) {
        // Points 8 metres apart give an x scale of 4; y and z are reset to 1.
        GetNode().SetLocalScale({Distance(pointA->Position(), pointB->Position()) * 0.5F, 1, 1});
    }
}

void ArcaneBeam::OnEnable()
{
    if (const Ref<ProjectVQ::Hero> hero = ProjectVQ::Hero::Instance) {
        // The direction is taken once, so the beam does not follow a hero who moves later.
        GetNode().Face(GetNode().Position() - hero->Position());
    }
}
