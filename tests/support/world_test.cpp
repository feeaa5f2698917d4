/*
 * Gives each test an engine runtime of its own and collects what it logs. The log sink stays in
 * place over restarts, so errors from every world of a test add up until TookError claims them or
 * the destructor reports them as failures. The waiting helpers drive frames by hand and measure
 * their limits in real time.
 */
#include "tests/support/world_test.h"

#include "engine/base/text.h"

#include <algorithm>

namespace tests {

using namespace engine;

WorldTest::WorldTest()
{
    // Set before the runtime is made, so errors during its start are caught as well.
    m_previousSink = Log::SetSink([this](Log::Level level, std::string_view line) {
        m_lines.emplace_back(line);
        if (level == Log::Level::Error) {
            m_errors.emplace_back(line);
        }
    });
    m_runtime.emplace();
}

WorldTest::~WorldTest()
{
    // The world ends while the sink is still in place, so errors at shutdown count too.
    EndWorld();
    Log::SetSink(std::move(m_previousSink));
    for (const std::string& error : m_errors) {
        ADD_FAILURE() << "unexpected error in the log: " << error;
    }
}

void WorldTest::Restart(Runtime::Options options)
{
    m_runtime.emplace(options);
}

void WorldTest::EndWorld()
{
    m_runtime.reset();
}

void WorldTest::RunFrames(int count)
{
    for (int frame = 0; frame < count; ++frame) {
        Runtime::Current().RunFrame();
    }
}

void WorldTest::RunSeconds(float seconds)
{
    for (const double end = Time::RealNow() + seconds; Time::RealNow() < end;) {
        RunFrames();
    }
}

bool WorldTest::RunUntil(const std::function<bool()>& condition, float seconds)
{
    // The condition is tested before the time, so one that already holds runs no frame, even with
    // a limit of 0.
    for (const double end = Time::RealNow() + seconds; !condition(); RunFrames()) {
        if (Time::RealNow() >= end) {
            return false;
        }
    }
    return true;
}

void WorldTest::MountShippedContent()
{
    Content::Mount(Content::ShippedFolder());
}

void WorldTest::MountTestContent()
{
    MountShippedContent();
    Content::Mount(Content::ShippedFolder().parent_path() / "tests" / "content");
}

Node& WorldTest::Build(const std::string& yaml, const Placement& placement)
{
    const Ref<Node> original = Content::Template(AddSnippet(yaml));
    // The copy is made inactive, so it has its final name before it wakes. It then takes the
    // placement's active state or, if none is given, the template's own.
    Placement asleep = placement;
    asleep.active = false;
    Node& node = original->Copy(asleep);
    node.SetName(original->Name());
    node.SetActive(placement.active.value_or(original->IsActiveSelf()));
    return node;
}

std::string WorldTest::LoadErrorOf(const std::string& yaml)
{
    try {
        Content::Template(AddSnippet(yaml));
        return "";
    } catch (const ContentError& error) {
        return error.what();
    }
}

testing::AssertionResult WorldTest::TookError(std::string_view text)
{
    const auto error = std::ranges::find_if(m_errors, [text](const std::string& line) { return Contains(line, text); });
    if (error == m_errors.end()) {
        return testing::AssertionFailure() << "no logged error contains \"" << text << "\"";
    }
    // Claims one line per call, so an error logged twice needs two calls.
    m_errors.erase(error);
    return testing::AssertionSuccess();
}

bool WorldTest::Logged(std::string_view text) const
{
    return std::ranges::any_of(m_lines, [text](const std::string& line) { return Contains(line, text); });
}

std::string WorldTest::AddSnippet(const std::string& yaml)
{
    // Each snippet gets a new path, snippet1, then snippet2, so it never takes the place of an
    // earlier one in the same test.
    std::string path = fmt::format("snippet{}", ++m_snippets);
    Content::AddFile(path + ".yaml", yaml);
    return path;
}

} // namespace tests

void glm::PrintTo(const vec2& vector, std::ostream* out)
{
    *out << fmt::format("({}, {})", vector.x, vector.y);
}

void glm::PrintTo(const vec3& vector, std::ostream* out)
{
    *out << fmt::format("({}, {}, {})", vector.x, vector.y, vector.z);
}
