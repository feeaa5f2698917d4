/*
 * Plays a tween on a button's image when the button is clicked. UiAnimation looks up the button
 * and the image on its own node at wake, listens for clicks between enable and disable, and passes
 * the image and `duration` to the animation asset it holds. The asset builds the tween in a const
 * method and keeps nothing about the run.
 */
#include "game/core/ui/ui_animation.h"

#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"

using namespace engine;

namespace Pellorin {

ENGINE_REGISTER(UiScaleAnimation);
ENGINE_REGISTER(TurnRotateAnimationUI);
ENGINE_REGISTER(UiAnimation);

void UiScaleAnimation::Describe(Type<UiScaleAnimation>& type)
{
    type.Field("scaleFactor", &UiScaleAnimation::scaleFactor);
}

void UiScaleAnimation::Animate(Image& image, float duration, std::function<void()> onCompleteEvent) const
{
    Tween::Scale(image.GetNode(), scaleFactor, duration).Yoyo().InRealTime().OnComplete(std::move(onCompleteEvent));
}

void TurnRotateAnimationUI::Describe(Type<TurnRotateAnimationUI>& type)
{
    type.Field("angle", &TurnRotateAnimationUI::angle);
}

void TurnRotateAnimationUI::Animate(Image& image, float duration, std::function<void()> onCompleteEvent) const
{
    Node& node = image.GetNode();
    // Yoyo plays the turn out and back, so one leg gets half of `duration`: 0.2 means 0.1 seconds
    // out and 0.1 back.
    Tween::RotateLocal(node, {0, 0, angle}, duration / 2)
        .Yoyo()
        .InRealTime()
        .OnComplete([&node, onCompleteEvent = std::move(onCompleteEvent)] {
            // Puts the node at exactly zero rotation, whatever the tween left behind.
            node.SetLocalEuler(Vec3(0));
            if (onCompleteEvent) {
                onCompleteEvent();
            }
        });
}

void UiAnimation::Describe(Type<UiAnimation>& type)
{
    type.Field("animationUI", &UiAnimation::animationUI);
    type.Field("duration", &UiAnimation::duration);
}

void UiAnimation::OnWake()
{
    _button = GetNode().Get<Button>();
    _buttonImage = GetNode().Get<Image>();
}

void UiAnimation::OnEnable()
{
    _button->OnClick.Add(*this, &UiAnimation::OnClick);
}

void UiAnimation::OnDisable()
{
    _button->OnClick.Remove(*this);
}

void UiAnimation::OnClick()
{
    animationUI->Animate(*_buttonImage, duration, {});
}

} // namespace Pellorin
