#pragma once

#include "engine/base/color.h"
#include "engine/base/math.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

/// A place or a size in whole pixels.
using PixelPoint = glm::ivec2;

enum class PixelFormat {
    Rgba,  ///< Four bytes a pixel, the colour already multiplied by the opacity.
    Alpha, ///< One byte a pixel: white of that opacity.
};

/// A picture in memory, row by row from the top, without padding.
struct Pixels {
    Pixels() = default;
    /// Transparent all over.
    explicit Pixels(PixelPoint newSize, PixelFormat newFormat = PixelFormat::Rgba);

    int BytesPerPixel() const { return format == PixelFormat::Rgba ? 4 : 1; }
    std::uint8_t* Row(int y) { return bytes.data() + RowOffset(y); }
    const std::uint8_t* Row(int y) const { return bytes.data() + RowOffset(y); }
    /// From the top left. Throws outside the picture.
    Color At(PixelPoint point) const;

    /// Copies in a picture of the same format with its top left at `corner`. Throws when it does not fit.
    void Paste(const Pixels& patch, PixelPoint corner);
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    PixelPoint size;
    PixelFormat format = PixelFormat::Rgba;
    std::vector<std::uint8_t> bytes;

private:
    std::ptrdiff_t RowOffset(int y) const { return std::ptrdiff_t{y} * size.x * BytesPerPixel(); }
};

} // namespace engine
