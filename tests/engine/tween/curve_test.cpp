/*
 * Checks easing functions at their ends, between them and at known points, and then curves read
 * from YAML, whose short forms are evaluated through the same eases.
 */
#include "engine/tween/curve.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump)
{
    for (const EnumEntry& entry : EnumEntries<Ease>()) {
        const auto ease = static_cast<Ease>(entry.value);
        // Input before the start is held at the start value.
        float last = Evaluate(ease, -1);
        EXPECT_EQ(last, 0) << entry.name;
        for (int i = 1; i <= 1000; ++i) {
            const float next = Evaluate(ease, static_cast<float>(i) / 1000);
            // At steps of 0.001 even the steep eases change by less than 0.05, so more than that
            // is a break in the formula.
            ASSERT_NEAR(next, last, 0.05F) << entry.name << " at " << i;
            last = next;
        }
        EXPECT_EQ(last, 1) << entry.name;
    }
}

TEST(EaseTest, MatchesThePublishedEquations)
{
    const std::vector<std::tuple<Ease, float, float>> cases{
        {Ease::OutQuad, 0.5F, 0.75F},      {Ease::InCubic, 0.5F, 0.125F},      {Ease::InOutExpo, 0.25F, 0.015625F},
        {Ease::OutBack, 0.5F, 1.0877F},    {Ease::OutBounce, 0.5F, 0.765625F}, {Ease::OutBounce, 0.95F, 0.98453F},
        {Ease::OutElastic, 0.15F, 1.3536F}};
    for (const auto& [ease, t, expected] : cases) {
        EXPECT_NEAR(Evaluate(ease, t), expected, 1e-4F) << EnumName(ease);
    }
}

class CurveTest : public tests::WorldTest {
protected:
    Curve Read(const std::string& yaml)
    {
        // A new path for each text lets one test read several curves side by side.
        const std::string path = fmt::format("curve{}", ++m_files);
        Content::AddFile(path + ".yaml", yaml);
        return Content::ReadSettings<Curve>(path);
    }

    int m_files = 0;
};

TEST_F(CurveTest, ReadsEachShortForm)
{
    EXPECT_FLOAT_EQ(Read("3").Evaluate(0.7F), 3);
    EXPECT_FLOAT_EQ(Read("InQuad").Evaluate(0.5F), 0.25F);
    EXPECT_FLOAT_EQ(Read("{0: 0, 0.2: 1, 1: 0}").Evaluate(0.6F), 0.5F);

    const Curve keyed = Read("[[1, 2], [3, 6, OutQuad], [3, 9]]");
    // Before the first key its value holds. Halfway to the second, OutQuad gives 0.75, so 2 + 4 *
    // 0.75 = 5. Two keys at time 3 make a jump, and the later one wins there.
    EXPECT_FLOAT_EQ(keyed.Evaluate(0), 2);
    EXPECT_FLOAT_EQ(keyed.Evaluate(2), 5);
    EXPECT_FLOAT_EQ(keyed.Evaluate(3), 9);
}

TEST_F(CurveTest, RefusesWrongKeys)
{
    // In turn: times that run backwards, a key without a value, an unknown ease, a time that is no
    // number, and an unknown name.
    for (const char* yaml : {"[[1, 0], [0, 1]]", "[[1]]", "[[0, 0, Wobbly]]", "{soon: 1}", "Wobbly"}) {
        EXPECT_THROW(Read(yaml), ContentError) << yaml;
    }
}

} // namespace
} // namespace engine
