/*
 * Switches a button between its two looks by turning one gradient on, the other off and
 * recolouring the text, and rebuilds the layout of its subtree. That rebuild runs when the
 * component is enabled and on request; changing the look does not start one.
 */
#include "game/ui/widgets/button_view.h"

#include "engine/ui/graphics/gradient.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect.h"

using namespace engine;

ENGINE_REGISTER(ButtonView);

void ButtonView::Describe(Type<ButtonView>& type)
{
    type.Field("enableUIGradient", &ButtonView::enableUIGradient);
    type.Field("disableUIGradient", &ButtonView::disableUIGradient);
    type.Field("mainText", &ButtonView::mainText);
    type.Field("enableTextColor", &ButtonView::enableTextColor);
    type.Field("disableTextColor", &ButtonView::disableTextColor);
}

void ButtonView::SetLook(bool enabled)
{
    if (enableUIGradient) {
        enableUIGradient->SetEnabled(enabled);
    }
    if (disableUIGradient) {
        disableUIGradient->SetEnabled(!enabled);
    }
    if (mainText) {
        mainText->SetColor(enabled ? enableTextColor : disableTextColor);
    }
}

void ButtonView::RefreshContentFitters() const
{
    RefreshContentFitter(GetNode().Find<Rect>());
}

void ButtonView::RefreshContentFitter(const Ref<Rect>& rect)
{
    // A hidden rectangle is skipped, so content changed while it is hidden needs another call once
    // it is active.
    if (rect && rect->GetNode().IsActive()) {
        RebuildLayout(rect->GetNode()); // Children first, each by its layout group and then its size fitter.
    }
}
