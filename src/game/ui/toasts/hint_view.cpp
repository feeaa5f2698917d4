/*
 * Plays short toasts and a zone's title card. For a toast, PopUp sets the words, places the root
 * and scales it up, and on completion HideHint holds it briefly and shrinks it away. The title
 * card is separate: it fades the alpha of its canvas group in and then out.
 */
#include "game/ui/toasts/hint_view.h"

#include "engine/locale/locale.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/rect.h"

using namespace engine;

namespace {

// A plain hint takes 0.2 seconds to grow, stays for 1 and shrinks in 0.2, about 1.4 in all. A
// level-up hint stays one second longer.
constexpr float kPopSeconds = 0.2F;
constexpr float kStaySeconds = 1;
constexpr float kLevelUpExtraSeconds = 1;
constexpr float kTitleSeconds = 3;
constexpr float kTitleFadeOutSeconds = 0.5F;

} // namespace

ENGINE_REGISTER(HintView);

void HintView::Describe(Type<HintView>& type)
{
    type.Field("hintText", &HintView::hintText);
    type.Field("root", &HintView::root);
    type.Field("startBanner", &HintView::startBanner);
    type.Field("belowBanner", &HintView::belowBanner);
    type.Field("titleCanvasGroup", &HintView::titleCanvasGroup);
    type.Field("layerText", &HintView::layerText);
    type.Field("zoneText", &HintView::zoneText);
    type.Field("meterText", &HintView::meterText);
    type.Action("PlayHint", &HintView::PlayHint);
}

void HintView::PlayHint(std::string_view term)
{
    const std::string translation = Locale::Translate(term);
    PopUp(translation.empty() ? term : translation).OnComplete(*this, [this] { HideHint(); });
}

// Unlike in PlayHint, a term that is not found is left out, so level 7 then shows just "7".
void HintView::PlayLevelUpHint(std::string_view term, int level)
{
    PopUp(fmt::format("{}{}", Locale::Find(term).value_or(""), level)).OnComplete(*this, [this] {
        CallAfter(kLevelUpExtraSeconds, [this] { HideHint(); });
    });
}

void HintView::AddTimeHint(int seconds)
{
    // These words are no term, so PlayHint is expected to find no translation and show them as
    // they are.
    PlayHint(fmt::format("+{}s", seconds));
}

Tween HintView::PopUp(std::string_view words)
{
    hintText->SetText(words);
    Place();
    return Tween::Scale(*root, 1, kPopSeconds).Eased(Ease::OutQuad).InRealTime();
}

void HintView::Place()
{
    Rect& toast = Rect::Of(*root);
    // The offset is noted on the first toast, before anything here moves it. Read later, it could
    // be the place below the banner, and the toast would never return to its own.
    if (!ownPlace) {
        ownPlace = toast.Offset();
    }
    toast.SetOffset(startBanner && startBanner->IsActive() ? belowBanner : *ownPlace);
}

void HintView::HideHint()
{
    // The root is already at scale 1, so this first tween changes nothing and serves as the wait
    // before the shrinking.
    Tween::Scale(*root, 1, kStaySeconds)
        .Eased(Ease::Linear)
        .InRealTime()
        .Then(Tween::Scale(*root, 0, kPopSeconds).InRealTime());
}

void HintView::PlayZoneTitle(int layer, std::string_view title, int meter)
{
    // Layers count from 0, so layer 0 is titled as Quest 1.
    layerText->SetText(Locale::Format("Quest {}", layer + 1));
    zoneText->SetText(title);
    meterText->SetText(Locale::Format("{}m from the surface.", meter));
    FadeTitle(1, kTitleSeconds);
    // The fade-in lasts equally long, so the card starts to fade out just as it reaches full
    // alpha.
    CallAfter(kTitleSeconds, [this] { HideZoneTitle(); });
}

void HintView::HideZoneTitle()
{
    FadeTitle(0, kTitleFadeOutSeconds);
}

void HintView::FadeTitle(float alpha, float seconds)
{
    Tween::Property(*this, &HintView::CanvasGroupAlphaGetter, &HintView::CanvasGroupAlphaSetter, alpha, seconds)
        .InRealTime();
}

void HintView::CanvasGroupAlphaSetter(float alpha)
{
    // Kept beside the canvas group because the getter reads it, which lets a new fade start from
    // the current alpha.
    canvasGroupAlpha = alpha;
    titleCanvasGroup->SetAlpha(alpha);
}
