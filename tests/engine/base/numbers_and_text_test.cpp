/*
 * Pins down the small helpers for rotation, integer arithmetic, random draws, text, colours and
 * enum names, mostly at the edges of their ranges. Each test calls the helpers directly with
 * literal values and needs no world or frames. Together they fix conventions that other code can
 * come to rely on, such as angles in degrees from 0 to 360, a random upper bound that is excluded,
 * and halves that round differently in RoundToInt and in formatted text.
 */
#include "engine/base/color.h"
#include "engine/base/enum_names.h"
#include "engine/base/math.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "tests/support/world_test.h"

#include <climits>
#include <regex>

namespace engine {
namespace {

using testing::ElementsAre;
using tests::IsNear;

TEST(Math, PositiveYawTurnsForwardToTheRight)
{
    EXPECT_THAT(Yaw(90) * kForward, IsNear(kRight));
    EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, IsNear(-kUp));
    EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, 1e-3);
    EXPECT_NEAR(SignedAngle(kForward, -kRight, kUp), -90, 1e-3);
}

TEST(Math, EulerAnglesReadBackFromZeroTo360)
{
    EXPECT_THAT(ToEuler(FromEuler({-30, -90, 10})), IsNear(Vec3(330, 270, 10)));
    // At a pitch of 90 degrees yaw and roll turn about the same axis, so the split between them is
    // ambiguous and precision drops. The expected answer puts the whole turn into yaw, within a
    // wider tolerance.
    EXPECT_THAT(ToEuler(FromEuler({90, 40, 0})), IsNear(Vec3(90, 40, 0), 0.05F));
    // Adding 360 to so small a negative number rounds to exactly 360 in a float, which has to come
    // back as 0 to stay below the upper end.
    EXPECT_EQ(WrapDegrees(-1e-9F), 0);
}

TEST(Math, DegenerateDirectionsGiveNoNaN)
{
    EXPECT_EQ(Normalized(Vec3(0)), Vec3(0));
    EXPECT_EQ(LookRotation(Vec3(0)), Quat());
    EXPECT_THAT(LookRotation(kUp) * kForward, IsNear(kUp));
    EXPECT_THAT(RotateTowards(kForward, Vec3(0), 1), IsNear(kForward));
    // Opposite directions leave the axis of the turn open, so a quarter turn may end on either
    // side, and abs accepts both.
    EXPECT_THAT(glm::abs(RotateTowards(kForward, -kForward, glm::half_pi<float>())), IsNear(kRight));
    // The turn stops at the target even though 10 radians would allow far more, and the length of
    // 2 comes from the first vector, not from the target.
    EXPECT_THAT(RotateTowards(2.0F * kForward, kRight, 10), IsNear(2.0F * kRight));
}

TEST(Math, IntegersWrapCutAndRoundSafely)
{
    EXPECT_EQ(WrappingAdd(INT_MAX, 1), INT_MIN);
    // Values beyond the range of int stop at its nearest end and NaN becomes 0, where a plain cast
    // would be undefined behaviour.
    EXPECT_THAT((std::array{Truncate(-2.9), Truncate(1e20), Truncate(-1e20), Truncate(NAN)}),
                ElementsAre(-2, INT_MAX, INT_MIN, 0));
    // Halves go to the even neighbour: 0.5 gives 0, while 1.5 and 2.5 both give 2.
    EXPECT_THAT((std::array{RoundToInt(0.5), RoundToInt(1.5), RoundToInt(2.5), RoundToInt(-2.5)}),
                ElementsAre(0, 2, 2, -2));
}

TEST(RandomSource, RepeatsForASeedAndKeepsToItsRanges)
{
    RandomSource first(7);
    RandomSource second(7);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) {
        // The upper bound is excluded, so Int(-1, 2) yields -1, 0 or 1.
        const int value = first.Int(-1, 2);
        ASSERT_EQ(value, second.Int(-1, 2));
        seen.insert(value);
    }
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
    // An empty or reversed range gives its lower bound instead of failing.
    EXPECT_EQ(first.Int(5, 5), 5);
    EXPECT_EQ(first.Int(5, 2), 5);

    // Scripted values replace the draws in order and must fit the range asked for: 3 lies in 0 to
    // 9, while 10 is the excluded bound and throws.
    first.ScriptInts({3, 10});
    EXPECT_EQ(first.Int(0, 10), 3);
    EXPECT_THROW(first.Int(0, 10), Error);
}

TEST(Lists, ACheckedIndexOrPickOutsideTheListThrows)
{
    const std::vector<int> list{4, 5};
    EXPECT_EQ(At(list, 1), 5);
    for (const int index : {-1, 2}) {
        EXPECT_THROW(At(list, index), Error) << index;
    }
    const std::vector<int> none;
    EXPECT_THROW(RandomSource(1).Pick(none), Error);
}

TEST(Text, ParsesWholeTokensOnly)
{
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("-1.5e1"), -15.0F);
    // 2147483648 is one above INT_MAX and is refused, not wrapped or clamped.
    for (const char* text : {"", "12a", "1.0", "+-1", "2147483648", "1 2"}) {
        EXPECT_EQ(ParseInt(text), std::nullopt) << text;
    }
    for (const char* text : {"1,5", "nan", "inf", "Attack"}) {
        EXPECT_EQ(ParseFloat(text), std::nullopt) << text;
    }
    // Empty parts are kept, so three separators give four parts.
    EXPECT_THAT(Split(";a;;", ';'), ElementsAre("", "a", "", ""));
}

TEST(Text, FormatsNumbersWithHalvesAwayFromZero)
{
    // Rounding follows the decimal digits of a number, not its binary value: 1.005 is stored
    // slightly below 1.005 and still gives 1.01, and 0.35F gives 0.4. A negative number that
    // rounds to zero loses its sign, and arguments without a placeholder are ignored.
    const std::pair<std::string, const char*> cases[] = {
        {Format("{1:00}:{0}", "a", 7, "unused"), "07:a"},
        {Format("{0:00}", 59.5F), "60"},
        {Format("{{{0}}}", 1.5F), "{1.5}"},
        {FormatNumber(0.25, "0.0"), "0.3"},
        {FormatNumber(0.35F, "0.0"), "0.4"},
        {FormatNumber(-0.04, "0.0"), "0.0"},
        {FormatNumber(1.005, "#0.00"), "1.01"},
        {FormatNumber(-2.5, "0.##"), "-2.5"},
        {FloatText(1.0F / 3), "0.3333333"},
        {FloatText(2), "2"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(text, expected);
    }
    EXPECT_THROW(Format("{1}", 0), Error);
}

TEST(Text, RoundTripsUtf8AndRefusesMalformedBytes)
{
    // The four characters take one, two, three and four bytes.
    const std::string text = "aЖ한😀";
    EXPECT_EQ(DecodeUtf8(text).size(), 4U);
    EXPECT_EQ(EncodeUtf8(DecodeUtf8(text)), text);
    // In order: a continuation byte without a start, an overlong zero, a sequence cut short, a
    // surrogate, and a code point above U+10FFFF.
    for (const char* bytes : {"\x80", "\xC0\x80", "\xE2\x82", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_FALSE(IsValidUtf8(bytes));
    }
}

TEST(Text, GuidsAreDistinctAndWellFormed)
{
    // The fixed 4 and the digit from 8 to b are the version and variant marks of a random UUID.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> seen;
    for (int draw = 0; draw < 1000; ++draw) {
        const std::string guid = NewGuid();
        ASSERT_TRUE(std::regex_match(guid, form)) << guid;
        ASSERT_TRUE(seen.insert(guid).second) << guid;
    }
}

TEST(Color, ParsesHexAndReportsFailure)
{
    EXPECT_EQ(Color::Parse("#f00"), (Color{1, 0, 0, 1}));
    // With eight digits the last pair is alpha, here 00 for fully transparent.
    EXPECT_EQ(Color::Parse("#00ff0000"), (Color{0, 1, 0, 0}));
    EXPECT_EQ(Color::Parse("#12ab9F")->ToHex(), "12AB9F");
    for (const char* text : {"ff0000", "#", "#12345", "#gg0000"}) {
        EXPECT_FALSE(Color::Parse(text)) << text;
    }
}

enum class Sparse { first, third = 2, x9 = 9 };

TEST(EnumNames, ComeFromTheDeclaration)
{
    // The gaps between the values are not entries, so the count is 3 although the highest value is
    // 9.
    EXPECT_EQ(EnumEntries<Sparse>().size(), 3U);
    EXPECT_EQ(EnumName(Sparse::third), "third");
    EXPECT_EQ(ParseEnum<Sparse>("x9"), Sparse::x9);
    EXPECT_EQ(ParseEnum<Sparse>("second"), std::nullopt);
}

} // namespace
} // namespace engine
