/*
 * Checks text from markup to pixels: parsing tags, breaking and aligning lines, shrinking to fit,
 * the shipped fonts and the distance field made from a glyph. The layout tests rely on fixed
 * character sizes, so their results can be worked out by hand. Helpers turn parsed characters or
 * placed glyphs back into short strings for comparison.
 */
#include "engine/base/text.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/text/distance_field.h"
#include "tests/support/world_test.h"

namespace engine {
namespace {

using testing::HasSubstr;

/// Each character, followed by what sets it apart.
std::string Spell(std::string_view markup)
{
    std::string spelt;
    // The base size is 20, so size=40 is spelt x2 and size=50% is x0.5.
    for (const StyledCharacter& character : ParseMarkup(markup, 20)) {
        spelt += EncodeUtf8({&character.code, 1}) + (character.bold ? "*" : "");
        spelt += character.color ? "#" + character.color->ToHex() : "";
        spelt += character.scale != 1 ? "x" + FloatText(character.scale) : "";
    }
    return spelt;
}

TEST(Markup, NestsTagsAndLeavesEverythingElseAsText)
{
    // A closing tag ends its own kind even when another was opened later, and a stray one
    // vanishes. Unknown tags and bad values stay as text, and an invalid byte becomes U+FFFD.
    const std::pair<const char*, const char*> cases[] = {
        {"a<b>ж</b>c", "aж*c"},
        {"<color=#FFB800>a<color=#00f>b</color>c</color>d", "a#FFB800b#0000FFc#FFB800d"},
        {"<size=40>a</size><size=50%>b", "ax2bx0.5"},
        {"<B><color=#00f>a</b>b</color>", "a*#0000FFb#0000FF"},
        {"a</color></b>b", "ab"},
        {"1 < 2 <b>!", "1 < 2 !*"},
        {"<i><color=nope><size=-3><", "<i><color=nope><size=-3><"},
        {"a\xFFz", "a\uFFFDz"},
    };
    for (const auto& [markup, expected] : cases) {
        EXPECT_EQ(Spell(markup), expected) << markup;
    }
}

/// Without font settings, a character of size 20 is 10 wide and a line 25 high.
class TextTest : public tests::WorldTest {
protected:
    static TextLayout LayOut(std::string_view text, Vec2 box, TextFormat format = {.size = 20})
    {
        return LayOutText(ParseMarkup(text, format.size), Font::Named("text"), format, box);
    }

    /// The lines, joined by "|".
    static std::string Lines(std::string_view text, float width)
    {
        const TextLayout layout = LayOut(text, {width, 1000});
        std::string lines;
        // A change of pen height marks a new line. Starting from the first glyph avoids a leading
        // bar, and means that the text must not be empty.
        float baseline = layout.glyphs.front().pen.y;
        for (const PlacedGlyph& placed : layout.glyphs) {
            lines += std::exchange(baseline, placed.pen.y) != placed.pen.y ? "|" : "";
            // An entry without a glyph adds no character but still counts for its height, which is
            // how an empty line shows up as two bars.
            lines += placed.glyph ? EncodeUtf8({&placed.glyph->code, 1}) : "";
        }
        return lines;
    }
};

TEST_F(TextTest, BreaksLinesWhereAReaderExpects)
{
    // The seven characters fill the 70 exactly; the blank after them may hang over the edge.
    EXPECT_EQ(Lines("one two three", 70), "one two |three");
    EXPECT_EQ(Lines("one\n\ntwo", 500), "one||two");
    EXPECT_EQ(Lines("two-handed", 70), "two-|handed");
    // Breaking after the minus would fit too, but would part it from its number. A word too long
    // for any line is cut, and each line takes at least one character, even at width 0.
    EXPECT_EQ(Lines("speed -15", 80), "speed |-15");
    EXPECT_EQ(Lines("a dungeoneer", 50), "a |dunge|oneer");
    EXPECT_EQ(Lines("ab", 0), "a|b");
}

TEST_F(TextTest, AlignsLinesWithoutTheirTrailingBlanks)
{
    const auto firstPen = [](TextAlign align) {
        return LayOut("abcd efghijk", {100, 100}, {.size = 20, .align = align}).glyphs.front().pen;
    };
    // The first line is 40 wide without its blank, so it starts at 30 when centred and 60 at the
    // right; counting the blank would give 25 and 50. Two lines take 50 of the 100, so each step
    // down is 25.
    EXPECT_THAT(firstPen(TextAlign::TopLeft), tests::IsNear(Vec2(0, 80.5F), 0.01F));
    EXPECT_THAT(firstPen(TextAlign::Center), tests::IsNear(Vec2(30, 55.5F), 0.01F));
    EXPECT_THAT(firstPen(TextAlign::BottomRight), tests::IsNear(Vec2(60, 30.5F), 0.01F));
}

TEST_F(TextTest, ShrinksOnlyAsFarAsItMustAndMay)
{
    const TextFormat format{.size = 20, .minSize = 10};
    // Eight characters fit the width exactly, and a single line of 25 in a box of 20 is no reason
    // to shrink.
    EXPECT_EQ(LayOut("abcdefgh", {80, 20}, format).size, 20);

    const TextLayout shrunk = LayOut("abcdefgh", {60, 500}, format);
    EXPECT_NEAR(shrunk.size, 15, 0.1F) << "a word shrinks rather than being cut";
    EXPECT_FALSE(shrunk.overflows);

    // At the smallest size, three lines of 12.5 still don't fit into 15, so shrinking stops and
    // the overflow is reported.
    const TextLayout hopeless = LayOut("abc def ghi", {20, 15}, format);
    EXPECT_EQ(hopeless.size, 10);
    EXPECT_TRUE(hopeless.overflows);
}

TEST_F(TextTest, FollowsChangesOfTextAndRectangleWhileInactive)
{
    Text& text = Build("{active: false, Rect: {size: [50, 25]}, Text: {text: '<b>Go</b>', size: 20}}").Get<Text>();
    EXPECT_FALSE(text.Overflows());
    // The caret index counts visible characters, not tags: "Go" is 20 wide and centred, so its end
    // is at 10.
    EXPECT_FLOAT_EQ(text.CaretAt(2).min.x, 10);

    // The tags now count as text: nine characters take 90 of a width of 50.
    text.SetMarkup(false);
    EXPECT_TRUE(text.Overflows());
    text.GetRect().SetWidth(text.PreferredWidth());
    EXPECT_FALSE(text.Overflows());
}

TEST_F(TextTest, ShippedFontsKernAndCoverThreeScripts)
{
    MountShippedContent();
    for (const char* name : {"display", "text"}) {
        const Font& font = Font::Named(name);
        for (const char32_t code : std::u32string_view(U"Aãç%Жё영웅똠×…")) {
            // A fully covered pixel shows that the face really draws the character and doesn't
            // return a blank.
            EXPECT_EQ(font.GlyphOf(code, true).code, code);
            EXPECT_THAT(font.GlyphOf(code, false).face->Rasterise(code).pixels, testing::Contains(255));
        }
        EXPECT_EQ(font.GlyphOf(U'\U0010FFFD', false).code, U'?');
        EXPECT_LT(Font::Kerning(font.GlyphOf(U'A', false), font.GlyphOf(U'V', false)), -0.01F);
    }
    EXPECT_THAT(LoadErrorOf("Text: {font: gothic}"), HasSubstr("no font 'gothic'"));
    EXPECT_THAT(LoadErrorOf("Text: {outline: 4}"), HasSubstr("fraction"));
}

TEST(DistanceField, CrossesItsMiddleAtTheEdge)
{
    const GlyphCoverage field =
        ToDistanceField({.width = 9, .height = 9, .pixels = std::vector<std::uint8_t>(81, 255)});
    const auto inside = [&field](int x) {
        // Maps a byte to a distance from the edge in pixels, positive inside. The field adds
        // kFieldReach pixels on each side, so x = 0 is the square's first column, and x = -10
        // needs a reach of at least 10.
        return (field.pixels[(kFieldReach + 4) * field.width + kFieldReach + x] / 255.0 - 0.5) * 2 * kFieldReach;
    };
    // The edge runs between these two pixels, whose centres are half a pixel to either side, so
    // their distances cancel out.
    EXPECT_NEAR(inside(-1) + inside(0), 0, 0.2);
    EXPECT_NEAR(inside(4), 4.5, 0.6);
    EXPECT_NEAR(inside(-10), -9.5, 0.6);
}

} // namespace
} // namespace engine
