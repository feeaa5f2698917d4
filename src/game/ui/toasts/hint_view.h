#pragma once

#include "engine/scene/component.h"

#include <optional>

namespace engine {
class CanvasGroup;
class Text;
class Tween;
} // namespace engine

/// The one toast line of the screen, and the title card of a zone. Both move in real time, so they play in modal views.
class HintView : public engine::Component {
public:
    static inline engine::Ref<HintView> instance;

    static void Describe(engine::Type<HintView>& type);

    /// Shows the translation of a term, or the words themselves when they have none.
    void PlayHint(std::string_view term);
    void PlayLevelUpHint(std::string_view term, int level);
    void AddTimeHint(int seconds);
    /// Leaves the toast up for a moment more, then shrinks it away.
    void HideHint();

    void PlayZoneTitle(int layer, std::string_view title, int meter);
    void HideZoneTitle();
    float CanvasGroupAlphaGetter() const { return canvasGroupAlpha; }
    void CanvasGroupAlphaSetter(float alpha);

private:
    void OnWake() override { instance = this; }

    engine::Tween PopUp(std::string_view words);
    /// The toast stands in its own place, or below the level's start banner while that shows.
    void Place();
    void FadeTitle(float alpha, float seconds);

    engine::Ref<engine::Text> hintText;
    engine::Ref<engine::Node> root; ///< At scale 0 while there is no toast.
    engine::Ref<engine::Node> startBanner;
    engine::Vec2 belowBanner{}; ///< Where the toast stands while the banner shows; canvas units from its anchor.
    std::optional<engine::Vec2> ownPlace;
    engine::Ref<engine::CanvasGroup> titleCanvasGroup;
    engine::Ref<engine::Text> layerText;
    engine::Ref<engine::Text> zoneText;
    engine::Ref<engine::Text> meterText;
    float canvasGroupAlpha = 0;
};
