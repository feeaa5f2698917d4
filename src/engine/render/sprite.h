#pragma once

#include "engine/base/math.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Texture;
struct Pixels;
struct Value;

/// The rim of a nine-slice sprite that keeps its size when the middle stretches, in the sprite's own units.
struct SpriteBorders {
    bool operator==(const SpriteBorders&) const = default;

    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// A cheap handle to one SVG drawing under content/sprites, or to none. Content writes its path below that folder:
/// `icons/gold`. The file gives its own borders: `<svg viewBox="0 0 96 96" data-borders="32">`, as one number or as
/// "left top right bottom".
class Sprite {
public:
    Sprite() = default;

    /// None when there is no such file; throws for one that is not a drawing.
    static Sprite Find(std::string_view path);
    /// An atlas is a folder below content/sprites.
    static Sprite Find(std::string_view atlas, std::string_view name);

    explicit operator bool() const { return m_drawing != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// Empty, and zero, for none.
    std::string Path() const;
    std::string Name() const;
    Vec2 Size() const;
    SpriteBorders Borders() const;

    /// Draws it anew at so many pixels to the unit. Throws for none.
    Pixels Rasterise(float scale) const;
    /// A texture of it with at least so many pixels to the unit and not many more, kept for the next call.
    const Texture& TextureAt(float scale) const;

private:
    struct Drawing;

    Drawing& Require() const;

    std::shared_ptr<Drawing> m_drawing;
};

void ReadValue(Sprite& out, const Value& value);

} // namespace engine
