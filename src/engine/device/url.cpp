/*
 * Checks an address and raises it to the listeners of UrlOpened; nothing is launched here, so a
 * true answer means accepted and not opened. Escaping is separate and works byte by byte.
 */
#include "engine/device/url.h"

#include "engine/base/log.h"
#include "engine/base/slot.h"
#include "engine/base/text.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr std::array<std::string_view, 3> kSafeSchemes{"http://", "https://", "mailto:"};

Slot<Event<const std::string&>> opened;

bool IsSafeToOpen(std::string_view url)
{
    const std::string lower = ToLowerAscii(url);
    const auto introduces = [&](std::string_view scheme) { return lower.starts_with(scheme) && lower != scheme; };
    const auto isBlankOrControl = [](unsigned char byte) { return byte <= ' ' || byte == '\x7F'; };
    return std::ranges::any_of(kSafeSchemes, introduces) && std::ranges::none_of(url, isBlankOrControl);
}

bool NeedsNoEscape(char byte)
{
    return (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') ||
           std::string_view("-_.~").find(byte) != std::string_view::npos;
}

} // namespace

bool OpenUrl(const std::string& url)
{
    if (!IsSafeToOpen(url)) {
        Log::Warning("Refused to open {:?}: it is not an http, https or mailto address", url);
        return false;
    }
    opened->Raise(url);
    return true;
}

Event<const std::string&>& UrlOpened()
{
    return *opened;
}

std::string EscapeUrl(std::string_view text)
{
    std::string escaped;
    for (const char byte : text) {
        if (NeedsNoEscape(byte)) {
            escaped += byte;
        } else if (byte == ' ') {
            escaped += '+';
        } else {
            // The cast keeps the byte within 0 to 255, so that "é" in UTF-8 becomes "%C3%A9".
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return escaped;
}

} // namespace engine
