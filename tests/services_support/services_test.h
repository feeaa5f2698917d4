#pragma once

#include "services/accounts.h"
#include "services/database.h"
#include "services/local/local_services.h"
#include "tests/support/world_test.h"

namespace tests {

/// A fresh world with the shipped content and the real local services, in lockstep with the frames, on files of its
/// own. Nobody is signed in. Both clocks start at `kStartTime` and run with the frames; the zone is UTC.
class ServicesTest : public WorldTest {
protected:
    static constexpr std::int64_t kStartTime = 1'767'225'600'000; ///< 1 January 2026, 00:00 UTC.
    static constexpr const char* kPassword = "correct horse";

    ServicesTest();
    ~ServicesTest() override;

    /// The controls: `Services().Requests().Fail({.path = "/Gold"})`, `Services().Seed("Version", "9.0")`.
    static services::LocalServices& Services() { return services::LocalServices::Current(); }

    /// Quits and starts again on the same files, with the clocks going on.
    void Restart(engine::Runtime::Options options = {});
    /// The same as another install, which has its own data folder and shares the services file. The first is "first".
    void RestartAs(const std::string& install, engine::Runtime::Options options = {});
    /// Ends the world, so that the files are closed; `Restart` goes on from there.
    void Quit();

    std::filesystem::path DataFolder() const { return m_folder.Path() / m_install; }
    std::filesystem::path ServicesFile() const { return m_folder.Path() / "services.db"; }

    /// Creates an account with `kPassword`, which signs it in.
    static services::User SignUp(const std::string& email = "player@example.org");

    /// A path in the current user's record, read or written past the access rules.
    static engine::Json Saved(std::string_view path = "");
    static void SeedSaved(std::string_view path, const engine::Json& value);

    /// Runs frames until the request ends, and answers why the service failed it; none when it succeeded.
    static std::optional<services::ErrorCode> ErrorOf(const engine::Task<>& request);

    /// How many requests since the last start match, `skip` and `count` aside.
    int CountRequests(const services::RequestFilter& filter = {}) const;

    /// The events that "backend" or "design" has taken on this install since it was enabled.
    std::vector<std::string> AnalyticsEvents(std::string_view service) const;

private:
    void Start();

    TempFolder m_folder;
    std::string m_install = "first";
    std::vector<services::Request> m_requests;
    std::int64_t m_deviceTime = kStartTime;
    std::int64_t m_serverTime = kStartTime;
    bool m_running = false;
};

} // namespace tests
