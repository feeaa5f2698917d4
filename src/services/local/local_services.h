#pragma once

#include "engine/base/json.h"
#include "services/local/local_ads.h"
#include "services/local/requests/request_queue.h"
#include "services/local/requests/server_clock.h"

#include <filesystem>
#include <memory>

namespace services {

/// Every service, on this machine. Once installed it stands behind the accessors until the runtime ends; then it
/// applies the requests still under way and saves the preferences. docs/engine/services.md tells more.
class LocalServices {
public:
    struct Options {
        /// This install's preferences, credentials and analytics.
        std::filesystem::path dataFolder;
        /// Accounts, databases and stored objects, which installs may share. Empty for one in the data folder.
        std::filesystem::path servicesFile;
        /// Each request ends exactly one frame after it was made, however slow the disk. For tests.
        bool lockstep = false;
        /// Makes new password hashes worthless, and fast. For tests.
        bool cheapHashing = false;
    };

    /// Call it once the content is mounted and before the first scene loads. A folder that cannot be written to or a
    /// damaged file throws, in words for the player.
    static LocalServices& Install(const Options& options);
    /// Throws when none is installed.
    static LocalServices& Current();

    explicit LocalServices(const Options& options);
    ~LocalServices();

    // The rest is for tests and tools.

    /// For holding, failing, cancelling and watching requests.
    RequestQueue& Requests();
    ServerClock& Clock();
    LocalAds& Ads();

    /// These pass by the access rules and the tests' own rules, and act at once, after the requests made so far.
    engine::Json Peek(std::string_view path, Service database = Service::Database);
    void Seed(std::string_view path, const engine::Json& value, Service database = Service::Database);
    void SeedObject(const std::string& object, const std::string& bytes);

    /// Gives every later transaction handler a first attempt that sees no value and does not count.
    void RerunTransactionHandlers(bool rerun = true);
    /// Later calls of a function still run, but give this answer (null for one without data), or their own again.
    void OverrideAnswer(const std::string& function, std::optional<engine::Json> answer);

private:
    struct Assembly;

    std::unique_ptr<Assembly> m_all;
};

} // namespace services
