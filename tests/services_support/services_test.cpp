/*
 * Runs the local services inside the test world and carries their state over restarts. Start
 * mounts the content, sets the clocks, installs the services and records their requests; Quit
 * stores both clocks and closes the world, so that the next Start goes on from there. The helpers
 * work on whichever services are current, and those for saved records need a signed-in user.
 */
#include "tests/services_support/services_test.h"

#include "engine/device/device.h"

#include <fstream>

namespace tests {
namespace {

std::string InRecord(std::string_view path)
{
    return fmt::format("Save/{}/{}", services::Accounts().CurrentUser().value().id, path);
}

} // namespace

ServicesTest::ServicesTest()
{
    Start();
}

ServicesTest::~ServicesTest()
{
    // The world must end before this class's members go, since the request callback writes to
    // m_requests and the files lie in m_folder.
    EndWorld();
}

void ServicesTest::Restart(engine::Runtime::Options options)
{
    Quit();
    WorldTest::Restart(options);
    Start();
}

void ServicesTest::RestartAs(const std::string& install, engine::Runtime::Options options)
{
    m_install = install;
    Restart(options);
}

void ServicesTest::Quit()
{
    // The clocks are read just once per successful start, so a second Quit, or one after a failed
    // start, keeps the stored times.
    if (std::exchange(m_running, false)) {
        m_deviceTime = engine::WallClock::Now();
        m_serverTime = Services().Clock().Now();
    }
    EndWorld();
}

services::User ServicesTest::SignUp(const std::string& email)
{
    return Await(services::Accounts().CreateUser(email, kPassword));
}

engine::Json ServicesTest::Saved(std::string_view path)
{
    return Services().Peek(InRecord(path));
}

void ServicesTest::SeedSaved(std::string_view path, const engine::Json& value)
{
    Services().Seed(InRecord(path), value);
}

std::optional<services::ErrorCode> ServicesTest::ErrorOf(const engine::Task<>& request)
{
    try {
        Await(request);
        return std::nullopt;
    } catch (const services::ServiceError& error) {
        // Other exceptions pass through and fail the test.
        return error.Code();
    }
}

int ServicesTest::CountRequests(const services::RequestFilter& filter) const
{
    const auto matches = [&filter](const services::Request& request) { return filter.Matches(request); };
    return static_cast<int>(std::ranges::count_if(m_requests, matches));
}

std::vector<std::string> ServicesTest::AnalyticsEvents(std::string_view service) const
{
    std::vector<std::string> events;
    // If the file does not exist, the loop reads nothing and the list stays empty.
    std::ifstream file(DataFolder() / "analytics.jsonl");
    for (std::string line; std::getline(file, line);) {
        if (const auto entry = engine::Json::Parse(line); entry["service"] == service) {
            events.push_back(entry["event"].Text());
        }
    }
    return events;
}

void ServicesTest::Start()
{
    MountShippedContent();
    engine::WallClock::Set(m_deviceTime);
    engine::WallClock::SetZone(0);
    // As the program does: the install's files and the game's own lie in one folder.
    engine::Device::CurrentFacts().dataFolder = std::filesystem::absolute(DataFolder());
    services::LocalServices::Install(
        {.dataFolder = DataFolder(), .servicesFile = ServicesFile(), .lockstep = true, .cheapHashing = true});
    Services().Clock().Set(m_serverTime);
    m_requests.clear();
    Services().Requests().OnRequest.Add([this](const services::Request& request) { m_requests.push_back(request); });
    // Set last: when Install throws, it stays false and Quit does not ask services that never
    // started for their time.
    m_running = true;
}

} // namespace tests
