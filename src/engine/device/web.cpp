/*
 * Answers content addresses from the game's own files and fetches all others with libcurl on a
 * worker thread, while the coroutine looks once a frame whether the answer is there. What curl
 * reports as a failure comes back inside the answer; an Error thrown on the worker travels through
 * the future and is turned into the same form. Both ways wait for at least one frame.
 */
#include "engine/device/web.h"

#include "engine/assets/content.h"
#include "engine/async/wait.h"

#include <curl/curl.h>
#include <dlfcn.h>

#include <future>
#include <thread>

namespace engine {
namespace {

constexpr std::string_view kContentScheme = "content:";
constexpr int kStatusOk = 200;
constexpr int kStatusNotFound = 404;

constexpr long kConnectSeconds = 10;
constexpr long kTotalSeconds = 30;
constexpr long kMostRedirects = 10;
// 16 MiB.
constexpr std::size_t kLargestBody = std::size_t{16} << 20;

/// libcurl and its TLS libraries slow every start, and most starts never need them; so they are loaded on first use.
class Curl {
public:
    /// Throws when the library is not installed.
    static const Curl& Get()
    {
        // The language makes this initialisation safe between threads, so downloads that start
        // together load the library once. If the constructor throws, the next call tries again.
        static const Curl curl;
        return curl;
    }

private:
    // Runs after all members are initialised, and before Get hands the object to anyone, so curl's
    // global setup precedes every transfer.
    Curl() { Find<decltype(curl_global_init)>("curl_global_init")(CURL_GLOBAL_DEFAULT); }

    template <class Function>
    Function* Find(const char* name) const
    {
        // A failed dlopen leaves null, which dlsym must not be given: it could take that as a
        // request to search the libraries already loaded.
        void* const function = m_library ? dlsym(m_library, name) : nullptr;
        if (!function) {
            throw Error("libcurl is not installed");
        }
        return reinterpret_cast<Function*>(function);
    }

    // Must stay above the function pointers: members are initialised in the order of declaration,
    // and Find reads this one.
    void* m_library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);

public:
    decltype(&curl_easy_init) create = Find<decltype(curl_easy_init)>("curl_easy_init");
    decltype(&curl_easy_setopt) set = Find<decltype(curl_easy_setopt)>("curl_easy_setopt");
    decltype(&curl_easy_perform) perform = Find<decltype(curl_easy_perform)>("curl_easy_perform");
    decltype(&curl_easy_getinfo) query = Find<decltype(curl_easy_getinfo)>("curl_easy_getinfo");
    decltype(&curl_easy_strerror) explain = Find<decltype(curl_easy_strerror)>("curl_easy_strerror");
    decltype(&curl_easy_cleanup) destroy = Find<decltype(curl_easy_cleanup)>("curl_easy_cleanup");
};

/// Taking fewer bytes than offered ends the transfer.
std::size_t AppendToBody(char* bytes, std::size_t /*one*/, std::size_t count, void* target)
{
    auto& body = *static_cast<std::string*>(target);
    // A body of exactly 16 MiB still fits. One byte more makes the transfer fail, so the answer
    // carries an error and no partial body.
    if (body.size() + count > kLargestBody) {
        return 0;
    }
    body.append(bytes, count);
    return count;
}

// Curl calls this again and again during a transfer, and anything but 0 ends it. That is how a
// stop request reaches a thread that is blocked in perform.
int ShouldAbort(void* stop, curl_off_t /*toGet*/, curl_off_t /*got*/, curl_off_t /*toSend*/, curl_off_t /*sent*/)
{
    return static_cast<std::stop_token*>(stop)->stop_requested() ? 1 : 0;
}

WebAnswer Download(std::stop_token stop, const std::string& url)
{
    // First used on the worker, so that loading the library does not hold up a frame.
    const Curl& curl = Curl::Get();
    const std::unique_ptr<CURL, decltype(curl.destroy)> transfer(curl.create(), curl.destroy);
    // The option function is variadic and converts nothing, so numbers must arrive as long; hence
    // the type of the constants and the L suffixes.
    const auto set = [&](CURLoption option, auto value) { curl.set(transfer.get(), option, value); };

    // Curl keeps only pointers to this and to the stop token; both outlive the transfer, which
    // runs to its end inside this function.
    std::string body;
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, kMostRedirects);
    set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
    set(CURLOPT_TIMEOUT, kTotalSeconds);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_WRITEFUNCTION, &AppendToBody);
    set(CURLOPT_WRITEDATA, &body);
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, &ShouldAbort);
    set(CURLOPT_XFERINFODATA, &stop);

    // A 404 still counts as CURLE_OK here and comes back with its status and body.
    if (const CURLcode outcome = curl.perform(transfer.get()); outcome != CURLE_OK) {
        return {.connectionError = curl.explain(outcome)};
    }
    long status = 0;
    curl.query(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
    return {.status = static_cast<int>(status), .body = std::move(body)};
}

WebAnswer ReadShippedPage(std::string_view file)
{
    // "pages/region.html" splits at 12 into "pages/region" and ".html". Without a dot, rfind gives
    // npos, which min turns into the length, so the extension is empty and substr does not throw.
    const std::size_t dot = std::min(file.rfind('.'), file.size());
    const std::optional<std::string> page = Content::ReadFile(file.substr(0, dot), file.substr(dot));
    return {.status = page ? kStatusOk : kStatusNotFound, .body = page.value_or("")};
}

} // namespace

Task<WebAnswer> WebGet(std::string url)
{
    if (url.starts_with(kContentScheme)) {
        co_await NextFrame();
        co_return ReadShippedPage(url.substr(kContentScheme.size()));
    }

    // Download takes a stop_token first, so the jthread passes its own in front of the address.
    std::packaged_task download(Download);
    // Must be taken before the task is moved into the thread.
    std::future<WebAnswer> answer = download.get_future();
    // If the runtime ends first, it destroys this frame, which stops and joins the thread.
    const std::jthread worker(std::move(download), url);
    do {
        co_await NextFrame();
    } while (answer.wait_for(std::chrono::seconds(0)) != std::future_status::ready);

    try {
        // Rethrows what Download threw, such as the Error for a missing libcurl.
        co_return answer.get();
    } catch (const Error& error) {
        co_return WebAnswer{.connectionError = error.what()};
    }
}

} // namespace engine
