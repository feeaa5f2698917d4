#pragma once

#include "engine/scene/component.h"

namespace engine {
class Button;
class Image;
} // namespace engine

namespace Pellorin {

/// How a button answers a click. All run on real time, so that they also play in modal views.
class UiAnimationBase : public engine::Asset {
public:
    virtual void Animate(engine::Image& image, float duration, std::function<void()> onCompleteEvent) const = 0;
};

/// Swells for `duration` and shrinks back for as long.
class UiScaleAnimation : public UiAnimationBase {
public:
    static void Describe(engine::Type<UiScaleAnimation>& type);

    void Animate(engine::Image& image, float duration, std::function<void()> onCompleteEvent) const override;

    float scaleFactor = 1.2F;
};

/// Tilts and is upright again after `duration`.
class TurnRotateAnimationUI : public UiAnimationBase {
public:
    static void Describe(engine::Type<TurnRotateAnimationUI>& type);

    void Animate(engine::Image& image, float duration, std::function<void()> onCompleteEvent) const override;

    float angle = -30; ///< Degrees.
};

/// Animates the image on its node whenever the button there is clicked.
class UiAnimation : public engine::Component {
public:
    static void Describe(engine::Type<UiAnimation>& type);

    std::shared_ptr<UiAnimationBase> animationUI;
    float duration = 0.2F; ///< Seconds.

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnClick();

    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _buttonImage;
};

} // namespace Pellorin
