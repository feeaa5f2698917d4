// What clips can drive in widgets and visuals.

#include "engine/animation/animated_property.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/rect.h"

namespace engine {
namespace {

Vec4 Pack(float number)
{
    return Vec4(number);
}

Vec4 Pack(const Vec2& vector)
{
    return {vector, 0, 0};
}

Vec4 Pack(const Color& color)
{
    return {color.r, color.g, color.b, color.a};
}

template <class T>
T Unpack(const Vec4& numbers)
{
    if constexpr (std::same_as<T, float>) {
        return numbers.x;
    } else if constexpr (std::same_as<T, Vec2>) {
        return numbers;
    } else {
        return {numbers.x, numbers.y, numbers.z, numbers.w};
    }
}

/// The property behind a getter and a setter of the node's component of class `Owner`.
template <class Owner, class Getter, class Setter>
std::optional<AnimatedProperty> Through(Node& node, Getter get, Setter set)
{
    using Held = std::remove_cvref_t<std::invoke_result_t<Getter, Owner&>>;
    const Ref<Owner> owner = node.Find<Owner>();
    if (!owner) {
        return std::nullopt;
    }
    return AnimatedProperty{[owner, get] { return owner ? Pack(std::invoke(get, *owner)) : Vec4(0); },
                            [owner, set](const Vec4& value) {
                                if (owner) {
                                    std::invoke(set, *owner, Unpack<Held>(value));
                                }
                            }};
}

template <class Owner, auto get, auto set>
std::optional<AnimatedProperty> Plain(Node& node, const std::string& /*name*/)
{
    return Through<Owner>(node, get, set);
}

std::optional<AnimatedProperty> SpriteAlpha(Node& node, const std::string& /*name*/)
{
    return Through<SpriteRenderer>(
        node, [](const SpriteRenderer& sprite) { return sprite.GetColor().a; },
        [](SpriteRenderer& sprite, float alpha) { sprite.SetColor(sprite.GetColor().WithAlpha(alpha)); });
}

/// A material keeps a number as a colour with that number in all four places, as keys do.
std::optional<AnimatedProperty> MaterialProperty(Node& node, const std::string& name)
{
    return Through<Visual>(
        node, [name](const Visual& visual) { return visual.GetMaterial().GetColor(name); },
        [name](Visual& visual, const Color& value) { visual.OwnMaterial()->SetColor(name, value); });
}

[[maybe_unused]] const bool registered[] = {
    // A widget moves from its anchor, so that it still follows a parent that changes size meanwhile.
    AnimatedProperty::Register("position", &Plain<Rect, &Rect::Offset, &Rect::SetOffset>),
    AnimatedProperty::Register("size", &Plain<Rect, &Rect::Size, &Rect::SetSize>),
    AnimatedProperty::Register("fill", &Plain<Image, &Image::FillAmount, &Image::SetFillAmount>),
    AnimatedProperty::Register("color", &Plain<Graphic, &Graphic::GetColor, &Graphic::SetColor>),
    AnimatedProperty::Register("color", &Plain<SpriteRenderer, &SpriteRenderer::GetColor, &SpriteRenderer::SetColor>),
    AnimatedProperty::Register("alpha", &Plain<CanvasGroup, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha>),
    AnimatedProperty::Register("alpha", &Plain<Graphic, &Graphic::Alpha, &Graphic::SetAlpha>),
    AnimatedProperty::Register("alpha", &SpriteAlpha),
    AnimatedProperty::Register("_*", &MaterialProperty),
};

} // namespace
} // namespace engine
