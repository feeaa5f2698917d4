/*
 * Loads the video libraries at run time and fills one table of function pointers for the decoder
 * to call through. The first `Get` runs the constructor, which opens each library, binds its
 * functions and finally silences the logging. If a library or a symbol is absent, the constructor
 * throws, no table is kept, and the next `Get` tries again.
 */
#include "engine/video/av_library.h"

#include "engine/base/error.h"

#include <dlfcn.h>

namespace engine {
namespace {

// Has no destructor that closes the handle: the library must stay loaded after this object goes
// out of scope, because the bound pointers lead into it.
class SharedLibrary {
public:
    /// Only the major version that the headers describe has the same structures.
    SharedLibrary(std::string_view name, int majorVersion)
        : m_handle(dlopen(fmt::format("lib{}.so.{}", name, majorVersion).c_str(), RTLD_LAZY | RTLD_LOCAL))
    {
        if (!m_handle) {
            throw Error(dlerror());
        }
    }

    template <class Function>
    void Bind(Function*& function, const char* symbol) const
    {
        // `Function` is deduced from the member, whose type comes from the headers, so the symbol
        // has to name that very function; the cast checks nothing.
        function = reinterpret_cast<Function*>(dlsym(m_handle, symbol));
        if (!function) {
            throw Error("the video libraries have no {}", symbol);
        }
    }

private:
    void* m_handle;
};

} // namespace

const AvLibrary& AvLibrary::Get()
{
    static const AvLibrary library;
    return library;
}

AvLibrary::AvLibrary()
{
    const SharedLibrary util("avutil", LIBAVUTIL_VERSION_MAJOR);
    util.Bind(setLogLevel, "av_log_set_level");
    util.Bind(allocFrame, "av_frame_alloc");
    util.Bind(freeFrame, "av_frame_free");

    const SharedLibrary format("avformat", LIBAVFORMAT_VERSION_MAJOR);
    format.Bind(findInputFormat, "av_find_input_format");
    format.Bind(openInput, "avformat_open_input");
    format.Bind(closeInput, "avformat_close_input");
    format.Bind(findBestStream, "av_find_best_stream");
    format.Bind(readPacket, "av_read_frame");
    format.Bind(seek, "av_seek_frame");

    const SharedLibrary codec("avcodec", LIBAVCODEC_VERSION_MAJOR);
    codec.Bind(allocPacket, "av_packet_alloc");
    codec.Bind(clearPacket, "av_packet_unref");
    codec.Bind(freePacket, "av_packet_free");
    codec.Bind(allocCodec, "avcodec_alloc_context3");
    codec.Bind(configureCodec, "avcodec_parameters_to_context");
    codec.Bind(openCodec, "avcodec_open2");
    codec.Bind(sendPacket, "avcodec_send_packet");
    codec.Bind(receiveFrame, "avcodec_receive_frame");
    codec.Bind(flushCodec, "avcodec_flush_buffers");
    codec.Bind(freeCodec, "avcodec_free_context");

    const SharedLibrary scaler("swscale", LIBSWSCALE_VERSION_MAJOR);
    scaler.Bind(fitScaler, "sws_getCachedContext");
    scaler.Bind(scale, "sws_scale");
    scaler.Bind(freeScaler, "sws_freeContext");

    // Possible only once `setLogLevel` is bound. The level holds for the whole process.
    setLogLevel(AV_LOG_QUIET);
}

} // namespace engine
