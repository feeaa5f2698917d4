/*
 * Finds SVG drawings by path and turns them into pixels and textures of the size a caller needs.
 * The first successful search reads the file, takes its size and borders from the root element and
 * stores a handle in a table. Copies of a handle share one drawing, so a texture made through one
 * of them serves the others. Textures are made on demand in fixed size steps, each from the SVG
 * text that the drawing keeps.
 */
#include "engine/render/sprite.h"

#include "engine/assets/content.h"
#include "engine/base/slot.h"
#include "engine/base/text.h"
#include "engine/render/texture.h"

#include <SDL_image.h>

#include <map>
#include <sstream>

namespace engine {

struct Sprite::Drawing {
    std::string path;
    std::string svg;
    Vec2 size;
    SpriteBorders borders;
    // Adding to a map leaves its other elements in place, so references that `TextureAt` gave out
    // stay good.
    std::map<int, Texture> textures; ///< By size step.
};

namespace {

// Each step is about 1.26 times the one before, which bounds how much larger than wanted a texture
// gets.
constexpr float kStepsPerDoubling = 3;
constexpr float kSmallestSide = 4;
constexpr float kLargestSide = 2048;

// The transparent comparison allows a search by string_view without making a string.
Slot<std::map<std::string, Sprite, std::less<>>> loaded;

/// The numbers in an attribute of the file's outermost element.
std::vector<float> RootNumbers(std::string_view svg, std::string_view attribute)
{
    // Without an <svg> element the search answers npos, which `substr` would throw on; the minimum
    // turns that into an empty root.
    std::string_view root = svg.substr(std::min(svg.find("<svg"), svg.size()));
    root = root.substr(0, root.find('>'));
    const std::string flat = Replace(Replace(Replace(root, "\n", " "), "\t", " "), ",", " ");
    // The space in front keeps `width` from matching inside `stroke-width`.
    const std::size_t start = flat.find(fmt::format(" {}=", attribute));
    if (start == std::string::npos) {
        return {};
    }
    // `std::size` counts the terminator of the literal too, so 3 stands for the space, the equals
    // sign and the opening quote. In ` width="96"` the numbers start at 0 + 5 + 3 = 8.
    std::istringstream text(flat.substr(std::min(start + attribute.size() + std::size(" ="), flat.size())));
    std::vector<float> numbers;
    for (float number = 0; text >> number;) {
        numbers.push_back(number);
    }
    return numbers;
}

// Width and height count only together; otherwise the last two numbers of the viewBox do, so "0 0
// 96 48" gives 96 x 48. Zero means that neither was found, which `Find` turns into an error.
Vec2 ReadSize(std::string_view svg)
{
    const std::vector<float> width = RootNumbers(svg, "width");
    const std::vector<float> height = RootNumbers(svg, "height");
    if (!width.empty() && !height.empty()) {
        return {width[0], height[0]};
    }
    const std::vector<float> box = RootNumbers(svg, "viewBox");
    return box.size() == 4 ? Vec2(box[2], box[3]) : Vec2();
}

// No numbers mean no borders, while nothing is answered for a count that has no meaning, so that
// `Find` can tell the two apart.
std::optional<SpriteBorders> ReadBorders(std::string_view svg)
{
    const std::vector<float> sides = RootNumbers(svg, "data-borders");
    switch (sides.size()) {
    case 0:
        return SpriteBorders{};
    case 1:
        return SpriteBorders{sides[0], sides[0], sides[0], sides[0]};
    case 4:
        return SpriteBorders{sides[0], sides[1], sides[2], sides[3]};
    default:
        return std::nullopt;
    }
}

Pixels Premultiplied(const SDL_Surface& surface)
{
    Pixels pixels({surface.w, surface.h});
    for (int y = 0; y < surface.h; ++y) {
        // Rows are found by the pitch, since a surface may pad them beyond its width.
        const auto* from = static_cast<const std::uint8_t*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch;
        for (std::uint8_t* to = pixels.Row(y); to != pixels.Row(y + 1); to += 4, from += 4) {
            for (int channel = 0; channel < 3; ++channel) {
                // Adding 127 rounds to the nearest: 150 at an opacity of 100 gives 15127 / 255 =
                // 59, where plain division would give 58.
                to[channel] = static_cast<std::uint8_t>((from[channel] * from[3] + 127) / 255);
            }
            to[3] = from[3];
        }
    }
    return pixels;
}

} // namespace

Sprite Sprite::Find(std::string_view path)
{
    if (const auto known = loaded->find(path); known != loaded->end()) {
        return known->second;
    }
    const std::optional<std::string> svg = Content::ReadFile(fmt::format("sprites/{}", path), ".svg");
    // A missing file is not remembered, so the next call looks for it again.
    if (!svg) {
        return {};
    }
    const Vec2 size = ReadSize(*svg);
    const std::optional<SpriteBorders> borders = ReadBorders(*svg);
    // Checked before storing, so a known drawing has sides above zero and the scale in `TextureAt`
    // can divide by them.
    if (size.x <= 0 || size.y <= 0 || !borders) {
        throw ContentError("sprites/{}.svg:1: {}", path,
                           borders ? "the <svg> element needs a viewBox" : "data-borders takes one number or four");
    }
    Sprite sprite;
    sprite.m_drawing = std::make_shared<Drawing>(Drawing{std::string(path), *svg, size, *borders, {}});
    return loaded->emplace(path, sprite).first->second;
}

Sprite Sprite::Find(std::string_view atlas, std::string_view name)
{
    return Find(fmt::format("{}/{}", atlas, name));
}

std::string Sprite::Path() const
{
    return m_drawing ? m_drawing->path : std::string();
}

std::string Sprite::Name() const
{
    const std::string path = Path();
    // Without a slash `rfind` answers npos, and adding 1 wraps it to 0, which gives the whole
    // path.
    return path.substr(path.rfind('/') + 1);
}

Vec2 Sprite::Size() const
{
    return m_drawing ? m_drawing->size : Vec2();
}

SpriteBorders Sprite::Borders() const
{
    return m_drawing ? m_drawing->borders : SpriteBorders();
}

Sprite::Drawing& Sprite::Require() const
{
    if (!m_drawing) {
        throw Error("there is no sprite to draw");
    }
    return *m_drawing;
}

Pixels Sprite::Rasterise(float scale) const
{
    const Drawing& drawing = Require();
    // The library keeps the proportions and rounds the other side up, so it is told the shorter side: the sliver of a
    // pixel that is left over matters least along the longer one.
    const int shortSide = std::max(1, RoundToInt(std::min(drawing.size.x, drawing.size.y) * scale));
    const bool isWide = drawing.size.x > drawing.size.y;
    // The stream reads straight from the drawing's text, which must stay unchanged until the
    // surface is made.
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(drawing.svg.data(), Count(drawing.svg)), &SDL_RWclose);
    // Zero leaves a side for the library to work out. A drawing of 96 x 48 at scale 2 asks for a
    // height of 96 and leaves the width open.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        IMG_LoadSizedSVG_RW(source.get(), isWide ? 0 : shortSide, isWide ? shortSide : 0), &SDL_FreeSurface);
    if (!surface) {
        throw ContentError("sprites/{}.svg:1: {}", drawing.path, SDL_GetError());
    }
    return Premultiplied(*surface);
}

const Texture& Sprite::TextureAt(float scale) const
{
    Drawing& drawing = Require();
    const float longSide = std::max(drawing.size.x, drawing.size.y);
    const float wanted = std::clamp(longSide * scale, kSmallestSide, kLargestSide);
    // Rounding up keeps the texture from being too small: a long side of 96 at scale 1 gives
    // 19.75, so step 20, which is about 102 pixels. The clamp limits steps to 6 through 33, and
    // larger requests get the 2048 texture.
    const int step = CeilToInt(std::log2(wanted) * kStepsPerDoubling);
    auto found = drawing.textures.find(step);
    if (found == drawing.textures.end()) {
        const float side = std::exp2(static_cast<float>(step) / kStepsPerDoubling);
        found = drawing.textures.emplace(step, Rasterise(side / longSide)).first;
    }
    return found->second;
}

void ReadValue(Sprite& out, const Value& value)
{
    const std::string& path = value.AsText();
    out = Sprite::Find(path);
    // An empty path is a way to ask for no sprite, so only a written path that finds nothing
    // fails.
    if (!out && !path.empty()) {
        value.Fail(fmt::format("there is no sprites/{}.svg", path));
    }
}

} // namespace engine
