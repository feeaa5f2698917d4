/*
 * Registers both chest components and binds names to their members, so that a chest's model,
 * effects and screen button can be set and its press handled by name.
 */
#include "game/rewards/chests/chest_controller.h"

#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"

ENGINE_REGISTER(ChestView);
ENGINE_REGISTER(ChestController);

void ChestView::Describe(engine::Type<ChestView>& type)
{
    type.Field("chest", &ChestView::chest);
    type.Field("appearPFX", &ChestView::appearPFX);
    type.Field("openPFX", &ChestView::openPFX);
    type.Field("openingPFX", &ChestView::openingPFX);
    type.Field("glowFX", &ChestView::glowFX);
    type.Field("animator", &ChestView::animator);
    type.Field("epicChargeFX", &ChestView::epicChargeFX);
}

void ChestController::Describe(engine::Type<ChestController>& type)
{
    type.Field("chestContainer", &ChestController::chestContainer);
    type.Field("openButton", &ChestController::openButton);
    type.Field("buttonAdjust", &ChestController::buttonAdjust);
    // The member pointer is to a virtual method, so a press runs the override of the actual chest,
    // not the empty base version.
    type.Action("ButtonPress", &ChestController::ButtonPress);
}
