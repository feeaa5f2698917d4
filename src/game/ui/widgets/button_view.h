#pragma once

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace engine {
class Gradient;
class Rect;
class Text;
} // namespace engine

/// The enabled and the disabled look of a button. Whether it can be pressed is for its `Button` to say.
class ButtonView : public engine::Component {
public:
    static void Describe(engine::Type<ButtonView>& type);

    void SetToEnable() { SetLook(true); }
    void SetToDisable() { SetLook(false); }
    void SetLook(bool enabled);

    /// Lays out all that is shown below it, at once.
    void RefreshContentFitters() const;
    /// The same below any rectangle that is shown.
    static void RefreshContentFitter(const engine::Ref<engine::Rect>& rect);

    engine::Ref<engine::Text> mainText;

private:
    void OnEnable() override { RefreshContentFitters(); }

    engine::Ref<engine::Gradient> enableUIGradient; ///< Either may be left out.
    engine::Ref<engine::Gradient> disableUIGradient;
    engine::Color enableTextColor;
    engine::Color disableTextColor;
};
