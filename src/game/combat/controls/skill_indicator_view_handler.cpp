/*
 * Switches the aiming marks off and recolours them. The two public colour setters go through
 * SetColors with either the cancel or the available pair, so ring and arrow change together.
 * Nothing here switches the marks on.
 */
#include "game/combat/controls/skill_indicator_view_handler.h"

#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"

ENGINE_REGISTER(SkillIndicatorViewHandler);

void SkillIndicatorViewHandler::Describe(engine::Type<SkillIndicatorViewHandler>& type)
{
    using Self = SkillIndicatorViewHandler;
    type.Field("ringMaterial", &Self::ringMaterial);
    type.Field("skillRangeIndicator", &Self::skillRangeIndicator);
    type.Field("skillAimIndicator", &Self::skillAimIndicator);
    type.Field("cancelColor", &Self::cancelColor);
    type.Field("avaliableColor", &Self::avaliableColor);
    type.Field("skillShot", &Self::skillShot);
    type.Field("skillShotAvaliableColor", &Self::skillShotAvaliableColor);
    type.Field("skillShotCancelColor", &Self::skillShotCancelColor);
}

void SkillIndicatorViewHandler::DisableAllIndicators() const
{
    skillRangeIndicator->SetActive(false);
    skillAimIndicator->SetActive(false);
}

void SkillIndicatorViewHandler::SetColors(const engine::Color& ring, const engine::Color& arrow) const
{
    // The ring is tinted through its visual's material, the arrow directly on its sprite.
    ringMaterial->OwnMaterial()->SetMainColor(ring);
    skillShot->SetColor(arrow);
}
