/*
 * Decodes the pictures of a video in order and hands out the one due at a given time. Construction
 * opens the file and decodes the first picture, whose stamp becomes time zero. From then on
 * `upcoming` holds the next picture until it is due, when `PictureAt` swaps it into `shown` and
 * decodes another. `DecodeNext` takes pictures from the codec and calls `Feed` for more packets
 * whenever the codec asks for them.
 */
#include "engine/video/video_decoder.h"

#include "engine/base/error.h"
#include "engine/video/av_library.h"

#include <array>

namespace engine {
namespace {

// A limit on the area, not on the sides: 8192 by 2048 is allowed just as 4096 by 4096 is.
constexpr std::int64_t kMostPixels = std::int64_t{4096} * 4096;

// Most of these functions take the address of a pointer in order to null it. Here that is only the
// parameter, which does no harm as `unique_ptr` gives up its own copy.
struct Release {
    void operator()(AVFormatContext* input) const { AvLibrary::Get().closeInput(&input); }
    void operator()(AVCodecContext* codec) const { AvLibrary::Get().freeCodec(&codec); }
    void operator()(AVPacket* packet) const { AvLibrary::Get().freePacket(&packet); }
    void operator()(AVFrame* frame) const { AvLibrary::Get().freeFrame(&frame); }
    void operator()(SwsContext* scaler) const { AvLibrary::Get().freeScaler(scaler); }
};

template <class T>
using Owned = std::unique_ptr<T, Release>;

void Require(bool holds, const char* otherwise)
{
    if (!holds) {
        throw Error(otherwise);
    }
}

} // namespace

struct VideoDecoder::State {
    void Open(const std::filesystem::path& file);
    void DecodeFirst();
    /// Into `upcoming`; false at the end.
    bool DecodeNext();
    void Feed();
    double TimeOf(std::int64_t stamp) const
    {
        // With a time base of 1/12800, a stamp 512 after the first one gives 0.04 seconds.
        return static_cast<double>(stamp - firstStamp) * av_q2d(stream->time_base);
    }
    Pixels Convert(const AVFrame& frame);

    // Must stay ahead of the packet and the frames, whose initialisers call through it.
    const AvLibrary& av = AvLibrary::Get();
    Owned<AVFormatContext> input;
    Owned<AVCodecContext> codec;
    Owned<SwsContext> scaler;
    Owned<AVPacket> packet{av.allocPacket()};
    Owned<AVFrame> shown{av.allocFrame()};
    Owned<AVFrame> upcoming{av.allocFrame()};
    // Points into `input`, which owns it.
    const AVStream* stream = nullptr;
    std::int64_t firstStamp = 0;
    bool hasUpcoming = false;
};

// Naming the protocol and the format keeps a downloaded file from posing as a playlist that opens other addresses.
void VideoDecoder::State::Open(const std::filesystem::path& file)
{
    AVFormatContext* opened = nullptr;
    const std::string address = "file:" + file.string();
    Require(av.openInput(&opened, address.c_str(), av.findInputFormat("mp4"), nullptr) >= 0,
            "it is missing or not an .mp4 file");
    input.reset(opened);

    const AVCodec* decoder = nullptr;
    const int index = av.findBestStream(input.get(), AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    Require(index >= 0, "it has no pictures of a known kind");
    stream = input->streams[index];

    codec.reset(av.allocCodec(decoder));
    // Also covers the packet and the frames that were allocated with the state, before anything
    // uses them.
    Require(codec && packet && shown && upcoming, "out of memory");
    // Has to be set before the codec is opened, so that it already applies to the dimensions the
    // file states.
    codec->max_pixels = kMostPixels;
    Require(av.configureCodec(codec.get(), stream->codecpar) >= 0 && av.openCodec(codec.get(), decoder, nullptr) >= 0,
            "its pictures cannot be decoded");
}

void VideoDecoder::State::DecodeFirst()
{
    hasUpcoming = DecodeNext();
    Require(hasUpcoming, "it has no pictures");
    firstStamp = upcoming->best_effort_timestamp;
}

// Receiving clears `upcoming` first, even when no picture follows, so one that is still needed
// must have been swapped into `shown` before.
bool VideoDecoder::State::DecodeNext()
{
    int result = 0;
    while ((result = av.receiveFrame(codec.get(), upcoming.get())) == AVERROR(EAGAIN)) {
        Feed();
    }
    if (result == AVERROR_EOF) {
        return false;
    }
    // A picture without a stamp is refused as well, since `TimeOf` could not place it.
    Require(result >= 0 && upcoming->best_effort_timestamp != AV_NOPTS_VALUE, "it is damaged");
    return true;
}

void VideoDecoder::State::Feed()
{
    bool hasPacket = false;
    do {
        // Frees the previous packet's data before the next read; packets of other streams, such as
        // sound, are dropped this way too. A read that fails counts as the end of the file.
        av.clearPacket(packet.get());
        hasPacket = av.readPacket(input.get(), packet.get()) >= 0;
    } while (hasPacket && packet->stream_index != stream->index);
    // No packet tells the codec to give up the pictures it still holds.
    Require(av.sendPacket(codec.get(), hasPacket ? packet.get() : nullptr) >= 0, "it is damaged");
}

Pixels VideoDecoder::State::Convert(const AVFrame& frame)
{
    // The library either reuses the old scaler or frees it and makes a new one, so ownership must
    // be released before the call. Keeping it would free the scaler twice.
    scaler.reset(av.fitScaler(scaler.release(), frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
                              frame.width, frame.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    Require(scaler != nullptr, "its colours cannot be converted");

    // The converter works in blocks, which may run past the end of a row, so it gets padded rows of its own.
    constexpr int kBlock = 16;
    // Rounds up to more than the width: 100 becomes 112, and 1920 becomes 1936.
    Pixels padded({(frame.width / kBlock + 1) * kBlock, frame.height + 1});
    // RGBA is packed into a single plane, so the other three entries stay null.
    const std::array<std::uint8_t*, 4> planes{padded.Row(0)};
    const std::array<int, 4> strides{padded.size.x * padded.BytesPerPixel()};
    av.scale(scaler.get(), frame.data, frame.linesize, 0, frame.height, planes.data(), strides.data());

    Pixels pixels({frame.width, frame.height});
    for (int y = 0; y < frame.height; ++y) {
        std::copy_n(padded.Row(y), frame.width * pixels.BytesPerPixel(), pixels.Row(y));
    }
    return pixels;
}

VideoDecoder::VideoDecoder(const std::filesystem::path& file) : m_state(std::make_unique<State>())
{
    m_state->Open(file);
    m_state->DecodeFirst();
}

VideoDecoder::~VideoDecoder() = default;

std::optional<Pixels> VideoDecoder::PictureAt(double seconds)
{
    State& state = *m_state;
    bool changed = false;
    // After a delay, several pictures may be due. All are decoded, but only the last is converted:
    // at 25 a second, going from 0 to 0.1 passes 0.04, returns 0.08 and leaves 0.12 waiting.
    while (state.hasUpcoming && state.TimeOf(state.upcoming->best_effort_timestamp) <= seconds) {
        std::swap(state.shown, state.upcoming);
        state.hasUpcoming = state.DecodeNext();
        changed = true;
    }
    return changed ? std::optional(state.Convert(*state.shown)) : std::nullopt;
}

bool VideoDecoder::IsOverAt(double seconds) const
{
    const State& state = *m_state;
    // Running out of pictures is not enough, as the last one must stay until the stream's duration
    // has passed.
    return !state.hasUpcoming &&
           seconds >= static_cast<double>(state.stream->duration) * av_q2d(state.stream->time_base);
}

void VideoDecoder::Rewind()
{
    State& state = *m_state;
    // Seeks to a key frame at or before the first picture, because decoding can only start from
    // one.
    Require(state.av.seek(state.input.get(), state.stream->index, state.firstStamp, AVSEEK_FLAG_BACKWARD) >= 0,
            "it cannot be rewound");
    // Drops pictures from before the seek and ends the drained state; without it the codec would
    // go on reporting the end.
    state.av.flushCodec(state.codec.get());
    state.DecodeFirst();
}

} // namespace engine
