#pragma once

#include "engine/scene/component.h"

#include <memory>
#include <string>

namespace engine {

class RawImage;
class Texture;
class VideoDecoder;

/// Shows a local .mp4 file in a `RawImage`, without sound and in real time. The image is black while nothing plays.
class VideoPlayer final : public Component {
public:
    static void Describe(Type<VideoPlayer>& type);

    VideoPlayer();
    ~VideoPlayer() override;

    /// A path, with or without "file://" before it.
    const std::string& Url() const { return m_url; }
    void SetUrl(std::string url) { m_url = std::move(url); }

    /// From the start. A file that cannot be played is refused with a warning in the log. A player that is disabled or
    /// inactive does not start, and one that becomes so stops.
    void Play();
    void Stop();
    bool IsPlaying() const { return m_decoder != nullptr; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void ShowDuePicture();
    void Refuse(const Error& error);

    Ref<RawImage> m_image; ///< None: the one on this node.
    std::string m_url;
    bool m_loop = true; ///< Otherwise the last picture stays.

    std::unique_ptr<VideoDecoder> m_decoder;
    std::shared_ptr<Texture> m_texture;
    double m_time = 0;
};

} // namespace engine
