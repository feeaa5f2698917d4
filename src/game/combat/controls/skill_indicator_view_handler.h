#pragma once

#include "engine/scene/component.h"

namespace engine {
class SpriteRenderer;
class Visual;
} // namespace engine

/// The range ring and the aim arrow that show around the hero while a skill is aimed.
class SkillIndicatorViewHandler : public engine::Component {
public:
    static inline engine::Ref<SkillIndicatorViewHandler> instance;

    static void Describe(engine::Type<SkillIndicatorViewHandler>& type);

    void SetToCancelColor() const { SetColors(cancelColor, skillShotCancelColor); }
    void SetToAvailableColor() const { SetColors(avaliableColor, skillShotAvaliableColor); }
    void DisableAllIndicators() const;

    engine::Ref<engine::Visual> ringMaterial; ///< The visual whose material is the ring's.
    engine::Ref<engine::Node> skillRangeIndicator;
    engine::Ref<engine::Node> skillAimIndicator;
    engine::Color cancelColor;
    engine::Color avaliableColor;
    engine::Ref<engine::SpriteRenderer> skillShot;
    engine::Color skillShotAvaliableColor;
    engine::Color skillShotCancelColor;

private:
    void OnWake() override { instance = this; }

    void SetColors(const engine::Color& ring, const engine::Color& arrow) const;
};
