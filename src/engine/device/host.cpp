/*
 * Gathers the facts about a Linux machine from the firmware's files, uname, os-release, the locale
 * variables and the network interfaces. ReadFacts reads the texts once but hands over the network
 * check as a function, so that each question looks at the interfaces anew. A source that cannot be
 * read leads to a fallback or a shorter text.
 */
#include "engine/device/host.h"

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/text.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <cstdlib>
#include <fstream>

namespace engine::Host {
namespace {

namespace fs = std::filesystem;

// An unset variable reads as empty, because a string_view must not be made from null.
std::string_view Environment(const char* name)
{
    const char* const value = std::getenv(name);
    return value ? value : "";
}

/// The rest of the first line of a file that starts with `prefix`; empty when there is none.
std::string ReadLine(const fs::path& file, std::string_view prefix = "")
{
    // A file that cannot be opened fails at the first getline and so gives an empty text.
    std::ifstream stream(file);
    for (std::string line; std::getline(stream, line);) {
        if (line.starts_with(prefix)) {
            return std::string(Trim(line.substr(prefix.size())));
        }
    }
    return {};
}

std::string ReadModel(const utsname& kernel)
{
    const fs::path firmware = "/sys/class/dmi/id";
    const std::string product = ReadLine(firmware / "product_name");
    // Without a product name the kernel's architecture stands in, as in "x86_64 computer".
    if (product.empty()) {
        return fmt::format("{} computer", kernel.machine);
    }
    return std::string(Trim(ReadLine(firmware / "sys_vendor") + " " + product));
}

std::string ReadOperatingSystem(const utsname& kernel)
{
    // The value in os-release is usually quoted, so the quotes are taken out. If the file is
    // missing, Trim removes the space left at the end.
    const std::string distribution = Replace(ReadLine("/etc/os-release", "PRETTY_NAME="), "\"", "");
    return std::string(Trim(fmt::format("{} {} {}", kernel.sysname, kernel.release, distribution)));
}

std::string ReadLanguage()
{
    // The first variable with a usable code wins. "pt_BR.UTF-8" is cut at the underscore to "pt",
    // a list such as "de:fr" to "de", and "C.UTF-8" gives "c", which stands for no language and
    // becomes "en".
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string_view locale = Environment(variable);
        const std::string code = ToLowerAscii(locale.substr(0, locale.find_first_of("_.@:")));
        if (!code.empty()) {
            return code == "c" || code == "posix" ? "en" : code;
        }
    }
    return "en";
}

bool HasNetworkAddress()
{
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) {
        return false;
    }
    // Frees the whole list on either return; the entries walked below belong to it.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> list(first, &freeifaddrs);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface can be listed without an address, and then the pointer is null.
        const int family = entry->ifa_addr ? entry->ifa_addr->sa_family : AF_UNSPEC;
        // Both flags are masked and only IFF_RUNNING may remain: the interface is up and is not
        // the loopback, which would otherwise count on a machine with no network.
        const bool leadsOut = (entry->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
        if (leadsOut && (family == AF_INET || family == AF_INET6)) {
            return true;
        }
    }
    return false;
}

} // namespace

void ReadFacts(Device::Facts& facts)
{
    utsname kernel{};
    uname(&kernel);
    facts.model = ReadModel(kernel);
    facts.operatingSystem = ReadOperatingSystem(kernel);
    facts.language = ReadLanguage();
    facts.isNetworkReachable = HasNetworkAddress;
}

fs::path UserDataFolder(std::string_view name)
{
    // An unset variable gives an empty path, which is not absolute, so it falls through to HOME
    // just as a relative one does.
    if (const fs::path data = Environment("XDG_DATA_HOME"); data.is_absolute()) {
        return data / name;
    }
    if (const fs::path home = Environment("HOME"); !home.empty()) {
        return home / ".local/share" / name;
    }
    throw Error("There is no place for saved data: neither XDG_DATA_HOME nor HOME is set");
}

void Launch(const std::string& url)
{
    // SDL passes the address as one argument to the desktop's opener; no command line is ever made of it.
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Warning("Cannot open {}: {}", url, SDL_GetError());
    }
}

} // namespace engine::Host
