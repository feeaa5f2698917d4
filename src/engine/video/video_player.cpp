/*
 * Plays a video by replacing the contents of one texture, which the image is given when the player
 * is enabled. `Play` creates the decoder, and its presence is what makes `OnUpdate` advance the
 * clock and call `ShowDuePicture`. Errors thrown by the decoder end in `Refuse`, which logs them
 * and stops.
 */
#include "engine/video/video_player.h"

#include "engine/base/log.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/video/video_decoder.h"

namespace engine {
namespace {

Pixels BlackPixel()
{
    Pixels pixels({1, 1});
    pixels.bytes.back() = 255;
    return pixels;
}

std::string_view PathOf(std::string_view url)
{
    constexpr std::string_view kScheme = "file://";
    return url.starts_with(kScheme) ? url.substr(kScheme.size()) : url;
}

} // namespace

ENGINE_REGISTER(VideoPlayer);

void VideoPlayer::Describe(Type<VideoPlayer>& type)
{
    type.Field("image", &VideoPlayer::m_image);
    type.Field("url", &VideoPlayer::m_url);
    type.Field("loop", &VideoPlayer::m_loop);
}

VideoPlayer::VideoPlayer() : m_texture(std::make_shared<Texture>(BlackPixel())) {}

VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Play()
{
    // Comes before the check, so a player that may not start still ends up black and at time zero.
    Stop();
    if (!IsActiveAndEnabled()) {
        return;
    }
    try {
        m_decoder = std::make_unique<VideoDecoder>(PathOf(m_url));
        ShowDuePicture();
    } catch (const Error& error) {
        Refuse(error);
    }
}

void VideoPlayer::Stop()
{
    m_decoder.reset();
    m_time = 0;
    m_texture->Replace(BlackPixel());
}

void VideoPlayer::OnEnable()
{
    if (const Ref<RawImage> image = m_image ? m_image : GetNode().Find<RawImage>()) {
        image->SetTexture(m_texture);
    }
}

void VideoPlayer::OnDisable()
{
    Stop();
}

void VideoPlayer::OnUpdate()
{
    if (!m_decoder) {
        return;
    }
    m_time += Time::RealDelta();
    try {
        ShowDuePicture();
    } catch (const Error& error) {
        Refuse(error);
    }
}

void VideoPlayer::ShowDuePicture()
{
    if (m_decoder->IsOverAt(m_time)) {
        if (!m_loop) {
            // Unlike `Stop`, this leaves the texture alone, which keeps the last picture on show.
            m_decoder.reset();
            return;
        }
        m_decoder->Rewind();
        // `PictureAt` needs the clock back at zero, or it would run through the pictures up to the
        // old time.
        m_time = 0;
    }
    if (std::optional<Pixels> picture = m_decoder->PictureAt(m_time)) {
        m_texture->Replace(std::move(*picture));
    }
}

void VideoPlayer::Refuse(const Error& error)
{
    Log::Warning("Cannot play the video {}: {}", m_url, error.what());
    Stop();
}

} // namespace engine
