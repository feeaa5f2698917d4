#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace engine {

/// The functions of the video libraries. Linking them would cost every start 70 ms and 26 MB, so they are loaded when
/// the first video plays, and stay.
class AvLibrary {
public:
    /// Throws when the libraries are not installed.
    static const AvLibrary& Get();

    decltype(&av_log_set_level) setLogLevel;
    decltype(&av_frame_alloc) allocFrame;
    decltype(&av_frame_free) freeFrame;

    decltype(&av_find_input_format) findInputFormat;
    decltype(&avformat_open_input) openInput;
    decltype(&avformat_close_input) closeInput;
    decltype(&av_find_best_stream) findBestStream;
    decltype(&av_read_frame) readPacket;
    decltype(&av_seek_frame) seek;

    decltype(&av_packet_alloc) allocPacket;
    decltype(&av_packet_unref) clearPacket;
    decltype(&av_packet_free) freePacket;
    decltype(&avcodec_alloc_context3) allocCodec;
    decltype(&avcodec_parameters_to_context) configureCodec;
    decltype(&avcodec_open2) openCodec;
    decltype(&avcodec_send_packet) sendPacket;
    decltype(&avcodec_receive_frame) receiveFrame;
    decltype(&avcodec_flush_buffers) flushCodec;
    decltype(&avcodec_free_context) freeCodec;

    decltype(&sws_getCachedContext) fitScaler;
    decltype(&sws_scale) scale;
    decltype(&sws_freeContext) freeScaler;

private:
    AvLibrary();
};

} // namespace engine
