#pragma once

#include "engine/render/pixels.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace engine {

/// Reads the pictures of an .mp4 file in order. Whatever goes wrong is thrown as an `Error`.
class VideoDecoder {
public:
    explicit VideoDecoder(const std::filesystem::path& file);
    ~VideoDecoder();

    /// The picture that is due at a time no earlier than the last one asked for; none while the last answer holds.
    std::optional<Pixels> PictureAt(double seconds);
    /// Whether the last picture has had its time.
    bool IsOverAt(double seconds) const;
    void Rewind();

private:
    struct State;

    std::unique_ptr<State> m_state;
};

} // namespace engine
