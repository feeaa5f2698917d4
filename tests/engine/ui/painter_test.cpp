/*
 * Draws canvases into an offscreen window of 100 x 100 and checks single pixels of the captured
 * picture, with y counted from the top. Show replaces the widget on a black canvas, and Picture
 * renders and reads back. Because one canvas unit is one pixel there, the points can be worked out
 * from the sizes in the YAML. The last tests turn to the kit's real content: whether its texts
 * fit, how many batches a full screen takes and whether its templates load.
 */
#include "engine/device/screen.h"
#include "engine/device/window.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/paint/canvas_painter.h"
#include "tests/support/world_test.h"

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

MATCHER_P(IsColor, name, "")
{
    // Compares red, green and blue but not alpha, each to within about 10 of 255. The name has to
    // be one that Parse understands, since its result is used unchecked.
    const Color off = arg - *Color::Parse(name);
    *result_listener << "#" << arg.ToHex();
    return std::max({std::abs(off.r), std::abs(off.g), std::abs(off.b)}) < 0.04F;
}

class PainterTest : public tests::WorldTest {
protected:
    PainterTest()
    {
        MountTestContent();
        m_renderer.SetPainter(std::make_unique<CanvasPainter>());
    }

    // Runs before the members are destroyed, so the world's nodes go while the renderer and the
    // window still exist.
    ~PainterTest() override { EndWorld(); }

    /// One widget on black, a unit to the pixel; unless it has a `Rect`, it fills the picture of 100 x 100.
    Node& Show(const std::string& widget)
    {
        if (m_canvas) {
            m_canvas->DestroyNow();
        }
        m_canvas = Build("{Canvas: {reference: 100}, Image: {color: black}, children: {Widget: {" + widget + "}}}");
        return m_canvas->Child(0);
    }

    Pixels Picture() { return m_renderer.Capture(); }

private:
    // Members are constructed in this order and destroyed in reverse, so the window is there
    // before the renderer and outlasts it.
    Window m_window{Offscreen{{100, 100}}};
    Renderer m_renderer;
    Ref<Node> m_canvas;
};

// Radial filling starts at the top and runs clockwise, so 0.75 leaves out the top left quarter,
// and 0.25 reversed fills just that one. Amounts outside 0 to 1 are held at the nearer end. With
// keepAspect but no sprite to take an aspect from, nothing shows.
TEST_F(PainterTest, FillsFromTheRightSide)
{
    // The quarters that show: top left, top right, bottom left, bottom right.
    const std::pair<std::string, std::string> cases[] = {
        {"fillAmount: 0.5", "#.#."},
        {"fillAmount: 0.5, fillReversed: true", ".#.#"},
        {"fillAmount: 0.5, fill: Vertical", "..##"},
        {"fillAmount: 0.75, fill: Radial", ".###"},
        {"fillAmount: 0.25, fill: Radial, fillReversed: true", "#..."},
        {"fillAmount: 0.5, sprite: kit/rounded", "#.#."},
        {"fillAmount: -3", "...."},
        {"fillAmount: 7, fill: Radial", "####"},
        {"keepAspect: true", "...."},
    };
    for (const auto& [fields, expected] : cases) {
        Show("Image: {" + fields + "}");
        const Pixels picture = Picture();
        std::string quarters;
        for (const PixelPoint& point : {PixelPoint(20, 25), {80, 25}, {20, 75}, {80, 75}}) {
            quarters += picture.At(point).r > 0.5F ? '#' : '.';
        }
        EXPECT_EQ(quarters, expected) << fields;
    }
}

TEST_F(PainterTest, ASlicedSpriteKeepsItsBorders)
{
    Content::AddFile("sprites/sliced.svg", R"(<svg viewBox="0 0 40 40" data-borders="10 20 10 10">
        <rect width="40" height="40" fill="#00f"/><rect width="40" height="20" fill="#f00"/>
        <rect x="10" y="20" width="20" height="10" fill="#0f0"/></svg>)");
    // The top border is 20 and the others are 10, so the green middle grows from 20 x 10 to 80 x
    // 70 with its corner at (10, 20). Stretched as a whole by 2.5, the sprite would still be red
    // at (13, 23).
    Show("Image: {sprite: sliced}");

    const Pixels picture = Picture();
    EXPECT_THAT(picture.At({50, 17}), IsColor("#f00"));
    EXPECT_THAT(picture.At({13, 23}), IsColor("#0f0"));
    EXPECT_THAT(picture.At({7, 50}), IsColor("#00f"));
    EXPECT_THAT(picture.At({50, 93}), IsColor("#00f"));
}

TEST_F(PainterTest, AppliesGradientGroupAlphaAndMask)
{
    // The mask is 50 wide in the middle, so it shows x from 25 to 75 of the wider child. Half
    // alpha on black halves the gradient's colours, and the disabled gradient in front must not
    // count.
    Show(R"(Rect: {size: [50, 100]}, Mask: {}, CanvasGroup: {alpha: 0.5}, children: {Wide: {Rect: {size: 100},
        Image: {}, Gradient#off: {enabled: false}, Gradient: {from: "#f00", to: "#00f"}}})");

    const Pixels picture = Picture();
    EXPECT_THAT(picture.At({26, 0}), IsColor("#800000"));
    EXPECT_THAT(picture.At({73, 99}), IsColor("#000080"));
    EXPECT_THAT(picture.At({23, 50}), IsColor("#000"));
}

TEST_F(PainterTest, DrawsAGlyphInsideItsOutline)
{
    // The tag is left open and colours the letter only; the outline above its stem keeps its own
    // blue.
    Show(R"(Text: {text: "<color=#f00>I", font: display, size: 100, outline: 0.15, outlineColor: "#00f"})");

    const Pixels picture = Picture();
    EXPECT_THAT(picture.At({50, 17}), IsColor("#f00"));
    EXPECT_THAT(picture.At({50, 83}), IsColor("#f00"));
    EXPECT_THAT(picture.At({50, 7}), IsColor("#00f"));
    EXPECT_THAT(picture.At({10, 50}), IsColor("#000"));
}

TEST_F(PainterTest, ShowsATextureUprightAndAWorldCanvasThroughItsCamera)
{
    Pixels redOverBlue({1, 2});
    // One column of two pixels, with red in the first row, which has to end up on top.
    redOverBlue.bytes = {255, 0, 0, 255, 0, 0, 255, 255};
    Build("Camera: {main: true, fieldOfView: 90}");
    // The canvas is 10 world units wide after scaling. At distance 10 a view of 90 degrees spans
    // 20 units, so 5 pixels make a unit and the canvas covers x from 50 to 100 and y from 25 to
    // 75.
    Build("{Canvas: {mode: World}, Rect: {size: 100}, position: [5, 0, 10], scale: 0.1, RawImage: {}}")
        .Get<RawImage>()
        .SetTexture(std::make_shared<Texture>(redOverBlue));

    const Pixels picture = Picture();
    EXPECT_THAT(picture.At({75, 30}), IsColor("#f00"));
    EXPECT_THAT(picture.At({75, 70}), IsColor("#00f"));
    EXPECT_THAT(picture.At({40, 50}), IsColor("#000"));
}

TEST_F(PainterTest, ARawImageKeepsItsAspectIsCutRoundAndShowsACamerasPicture)
{
    // Twice as wide as high, so keeping the aspect leaves a band from y 25 to 75, and the top edge
    // stays black.
    Pixels wide({2, 1});
    std::ranges::fill(wide.bytes, 255);
    const auto texture = std::make_shared<Texture>(wide);
    // What shows: the corner, the middle of the top edge, the centre.
    const std::pair<std::string, std::string> cases[] = {
        {"", "###"}, {"round: true", ".##"}, {"keepAspect: true", "..#"}};
    for (const auto& [fields, expected] : cases) {
        Show("RawImage: {" + fields + "}").Get<RawImage>().SetTexture(texture);
        const Pixels picture = Picture();
        std::string points;
        for (const PixelPoint& point : {PixelPoint(5, 5), {50, 5}, {50, 50}}) {
            points += picture.At(point).r > 0.5F ? '#' : '.';
        }
        EXPECT_EQ(points, expected) << fields;
    }

    // Nothing but the camera's background is in its picture, so green in the middle proves that
    // the image shows what its camera sees.
    Show(R"(RawImage: {camera: Eye}, children: {Eye: {Camera: {textureSize: 16, background: "#0f0"}}})");
    EXPECT_THAT(Picture().At({50, 50}), IsColor("#0f0"));
}

TEST_F(PainterTest, ACameraCanvasFillsTheViewAndANearerModelStandsBeforeIt)
{
    // Both boxes are placed relative to the camera. The near one is 2 left at depth 5 and appears
    // at x = 30; the far one is 8 right at depth 20 and would appear at x = 70, but the canvas at
    // distance 10 hides it. The camera is moved and turned, so a canvas fixed in the world would
    // miss the corners.
    Build("{Camera: {main: true, fieldOfView: 90}, position: [3, 2, 1], rotation: [20, 70, 0], children: {"
          R"(Near: {position: [-2, 0, 5], MeshRenderer: {shapes: [{box: 1, color: "#f00", glow: 1}]}},)"
          R"(Far: {position: [8, 0, 20], MeshRenderer: {shapes: [{box: 4, color: "#f00", glow: 1}]}}}})");
    Build(R"({Canvas: {mode: Camera, reference: 100, distance: 10}, Image: {color: "#00f"}})");

    const Pixels picture = Picture();
    EXPECT_THAT(picture.At({1, 1}), IsColor("#00f"));
    EXPECT_THAT(picture.At({98, 98}), IsColor("#00f"));
    EXPECT_THAT(picture.At({70, 50}), IsColor("#00f"));
    EXPECT_GT(picture.At({30, 50}).r, 0.5F);
}

/// With TORVANEL_SHOTS set to a folder, this leaves its pictures there to be looked at.
TEST_F(PainterTest, TheKitsShowcaseFitsItsTexts)
{
    Scenes::Open("KitShowcase");
    Node& canvas = *Scenes::FindNode("Canvas");
    const std::vector<std::vector<std::string>> screens{{"Armoury"}, {"Armoury", "Prize"}, {"Hud", "Icons"}};
    Build("Camera: {background: '#4d6b52'}");

    for (const Vec2& size : {Vec2(444, 960), Vec2(1080, 1920)}) {
        Screen::SetSize(size);
        for (const std::vector<std::string>& shown : screens) {
            for (const Ref<Node>& group : canvas.Children()) {
                // Leaves on only the groups of this screen; the search for texts below skips those
                // that are off.
                group->SetActive(std::ranges::count(shown, group->Name()) > 0);
            }
            const Pixels picture = Picture();
            for (const Ref<Text>& text : canvas.FindAllInChildren<Text>()) {
                EXPECT_FALSE(text->Overflows()) << text->GetNode().Path();
            }
            if (const char* folder = std::getenv("TORVANEL_SHOTS")) {
                // The last group's name differs from screen to screen, so no picture overwrites
                // another.
                picture.SavePng(fmt::format("{}/kit_{}_{}.png", folder, shown.back(), size.x));
            }
        }
    }
}

TEST_F(PainterTest, AFullScreenTakesFewDrawCalls)
{
    Screen::SetSize({444, 960});
    Scenes::Open("KitShowcase");
    const Mat4 projection = glm::ortho(-540.0F, 540.0F, -1170.0F, 1170.0F);
    CanvasAtlas atlas;
    CanvasMesh mesh;
    // Goes the way from visible graphics to mesh without a renderer, so the batches can be counted
    // directly. All graphics share one atlas and one mesh, which is what lets neighbours join a
    // batch.
    for (const DrawItem& item : ListVisibleGraphics()) {
        QuadWriter quads(item, projection, Screen::Size(), atlas, mesh);
        item.graphic->Emit(quads);
    }
    // Shows that there was plenty to draw; an empty screen would pass the limit on batches as
    // well.
    EXPECT_GT(mesh.indices.size(), 3000U);
    EXPECT_LT(mesh.batches.size(), 40U);
}

TEST_F(PainterTest, EveryTemplateOfTheKitLoadsWithItsDefaults)
{
    const std::vector<std::string> paths = Content::List("ui/kit");
    // With an empty list the loop would pass without having tried a template.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        // Each is extended without setting a field, so its defaults alone have to be enough.
        EXPECT_EQ(LoadErrorOf("extends: " + path), "");
    }
}

} // namespace
} // namespace engine
