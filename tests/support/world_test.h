#pragma once

#include "engine/assets/content.h"
#include "engine/base/log.h"
#include "engine/scene/component.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scenes.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tests {

/// A fresh world for each test. An error in the log fails the test unless `TookError` claims it.
class WorldTest : public testing::Test {
protected:
    WorldTest();
    ~WorldTest() override;

    /// Ends the world and begins another, as a new start of the program would.
    void Restart(engine::Runtime::Options options = {});
    /// For a fixture whose members must outlive the world: call it in the fixture's destructor.
    void EndWorld();

    static void RunFrames(int count = 1);
    /// Frames worth that much real time.
    static void RunSeconds(float seconds);
    /// Runs frames until the condition holds; false when it still does not after `seconds` of real time.
    [[nodiscard]] static bool RunUntil(const std::function<bool()>& condition, float seconds = 30);

    /// Runs frames until the task ends, and answers its result or throws its failure.
    template <class T>
    static T Await(const engine::Task<T>& task)
    {
        EXPECT_TRUE(RunUntil([&task] { return task.IsDone(); })) << "the task never ended";
        return task.Result();
    }

    /// Makes the game's real content available.
    static void MountShippedContent();
    /// The same, with tests/content over it.
    static void MountTestContent();

    /// Puts the node that the YAML describes into the main scene.
    engine::Node& Build(const std::string& yaml, const engine::Placement& placement = {});
    /// The message with which loading the YAML as a template fails; empty when it loads.
    std::string LoadErrorOf(const std::string& yaml);

    /// Claims the first logged error that contains `text`.
    [[nodiscard]] testing::AssertionResult TookError(std::string_view text);
    /// Whether a line of any level contained `text`.
    bool Logged(std::string_view text) const;

private:
    std::string AddSnippet(const std::string& yaml);

    std::vector<std::string> m_lines;
    std::vector<std::string> m_errors;
    engine::Log::Sink m_previousSink;
    std::optional<engine::Runtime> m_runtime;
    int m_snippets = 0;
};

/// Matches a vector within `tolerance` of `expected`.
MATCHER_P2(IsNear, expected, tolerance, "")
{
    return glm::distance(arg, std::remove_cvref_t<decltype(arg)>(expected)) <= tolerance;
}

inline auto IsNear(const engine::Vec3& expected)
{
    return IsNear(expected, 1e-3F);
}

} // namespace tests

namespace glm {
void PrintTo(const vec2& vector, std::ostream* out);
void PrintTo(const vec3& vector, std::ostream* out);
} // namespace glm
