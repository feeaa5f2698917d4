/*
 * Reads, pastes and saves pictures whose rows lie end to end in one block of bytes, and throws an
 * Error where a place, a format or a file does not serve.
 */
#include "engine/render/pixels.h"

#include "engine/base/error.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

bool Fits(PixelPoint corner, PixelPoint patch, PixelPoint whole)
{
    return corner.x >= 0 && corner.y >= 0 && corner.x + patch.x <= whole.x && corner.y + patch.y <= whole.y;
}

} // namespace

Pixels::Pixels(PixelPoint newSize, PixelFormat newFormat) : size(glm::max(newSize, 0)), format(newFormat)
{
    // Negative sizes have become 0 by now, and the new bytes are zero, which is transparent in
    // either format.
    bytes.resize(RowOffset(size.y));
}

Color Pixels::At(PixelPoint point) const
{
    if (!Fits(point, {1, 1}, size)) {
        throw Error("pixel {}, {} is outside a picture of {} x {}", point.x, point.y, size.x, size.y);
    }
    const std::uint8_t* pixel = Row(point.y) + std::ptrdiff_t{point.x} * BytesPerPixel();
    // With one byte a pixel the remainder is 0 for each index, so a byte of 255 reads as 1 in all
    // four channels.
    const auto channel = [&](int index) { return static_cast<float>(pixel[index % BytesPerPixel()]) / 255; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Pixels::Paste(const Pixels& patch, PixelPoint corner)
{
    if (patch.format != format || !Fits(corner, patch.size, size)) {
        throw Error("a patch of {} x {} does not fit the picture at {}, {}", patch.size.x, patch.size.y, corner.x,
                    corner.y);
    }
    for (int y = 0; y < patch.size.y; ++y) {
        // Row(y + 1) is the end of row y, as there is no padding.
        std::copy(patch.Row(y), patch.Row(y + 1), Row(corner.y + y) + std::ptrdiff_t{corner.x} * BytesPerPixel());
    }
}

void Pixels::SavePng(const std::filesystem::path& file) const
{
    if (format != PixelFormat::Rgba) {
        throw Error("only a colour picture can be saved");
    }
    std::vector<std::uint8_t> copy = bytes; // The library asks for memory that it may write to.
    // The surface borrows the bytes of the copy, which is declared first and so outlives it.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(copy.data(), size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32),
        &SDL_FreeSurface);
    SDL_RWops* output = surface ? SDL_RWFromFile(file.c_str(), "wb") : nullptr;
    // The picture is buffered, so that a full disk may show only when the file is closed.
    const bool written = output && IMG_SavePNG_RW(surface.get(), output, 0) == 0;
    // Closing comes before the test of written, so that a failed save still closes the file.
    if (!output || SDL_RWclose(output) != 0 || !written) {
        throw Error("cannot write {}: {}", file.string(), SDL_GetError());
    }
}

} // namespace engine
