/*
 * Draws small scenes into an offscreen window and checks the colours of single pixels. A test
 * builds a scene from content, mostly in front of the plain blue studio camera, and Capture draws
 * it afresh whenever a picture is asked for. Other tests read textures back through a framebuffer
 * to see what GL really holds. When a test ends the fixture checks that GL has recorded no error.
 */
#include "engine/camera/camera.h"
#include "engine/device/screen.h"
#include "engine/device/window.h"
#include "engine/render/debug_shapes.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/lighting.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "tests/support/world_test.h"

#include <GLES3/gl3.h>

namespace engine {
namespace {

MATCHER_P3(Shows, red, green, blue, "")
{
    *result_listener << "#" << arg.ToHex();
    // The distance is taken over red, green and blue together, and alpha is not looked at; 0.03 is
    // a little under 8 steps of 255.
    return Distance({arg.r, arg.g, arg.b}, Vec3(red, green, blue)) < 0.03F;
}

class RendererTest : public tests::WorldTest {
protected:
    static constexpr int kSide = 64;

    // Runs before the members are destroyed, so the window and its context are still there to ask.
    ~RendererTest() override { EXPECT_EQ(glGetError(), GL_NO_ERROR); }

    /// A view four metres across, in an even white light, so that colours show as they are written.
    void BuildStudio()
    {
        Build("Atmosphere: {key: black, sky: white, ground: white, vignette: 0, fogColor: white, fogRange: [0, 1]}");
        // At a distance of 10 the angle of 22.6 degrees spans 2 * 10 * tan(11.3) = 4 metres, so at
        // z = 0 a metre is 16 of the 64 pixels.
        Build("{position: [0, 0, -10], Camera: {main: true, fieldOfView: 22.6, background: '#00f', layers: [0]}}");
    }

    Visual& BuildBox(std::string_view color, std::string_view more = "")
    {
        // The doubled braces come out as single ones. With nothing more to add the text ends in a
        // comma, which YAML allows inside braces.
        return Build(fmt::format("{{MeshRenderer: {{shapes: [{{box: 1, color: '{}'}}]}}, {}}}", color, more))
            .Get<Visual>();
    }

    Color Middle() { return m_renderer.Capture().At({kSide / 2, kSide / 2}); }

    // Declared before the renderer, so that the context exists when the renderer is made and
    // outlives it.
    Window m_window{Offscreen{Vec2(kSide)}};
    Renderer m_renderer;
};

TEST_F(RendererTest, AThingShowsWhereTheCameraSaysEvenMirrored)
{
    BuildStudio();
    BuildBox("#f00", "position: [1, 1, 0], scale: [-1, 1, 1]");
    // Its front at z = 0.1 lies inside the red box, before that box's far wall at 0.5. Were the
    // mirrored box drawn inside out, green would show.
    BuildBox("#0f0", "position: [1, 1, 0.6]");
    // This box is on a layer the camera leaves out and the next has no size; either would turn the
    // middle green if drawn.
    BuildBox("#0f0", "layer: 1");
    BuildBox("#0f0", "scale: 0");
    const Vec3 point = Camera::Main()->WorldToScreen({1, 1, 0});
    // Screen points count upward and picture rows downward: a metre above the middle is height 48,
    // which is row 64 - 48 = 16.
    EXPECT_THAT(m_renderer.Capture().At({point.x, kSide - point.y}), Shows(1, 0, 0));
    EXPECT_THAT(Middle(), Shows(0, 0, 1));
}

TEST_F(RendererTest, MaterialPropertiesShow)
{
    BuildStudio();
    // The plain box is #930, or 0.6, 0.2, 0, over a blue ground. Half alpha halves both: 0.3, 0.1,
    // 0.5. Additive keeps the blue and adds the box: 0.6, 0.2, 1. With dissolves, _Alpha works the
    // other way round: 0 leaves the box whole and 1 removes it.
    const std::pair<const char*, Vec3> looks[] = {
        {"{}", {0.6, 0.2, 0}},
        {"{properties: {_TintColor: black}}", {0.6, 0.2, 0}},
        {"{properties: {_TintColor: '#0f0'}}", {0.12, 0.68, 0}},
        {"{properties: {_BaseTint: '#0f0'}}", {0, 0.2, 0}},
        {"{properties: {_EmissiveColor: [4, 4, 4]}}", {1, 1, 1}},
        {"{properties: {_Saturation: 0}}", {0.3, 0.3, 0.3}},
        {"{properties: {_GlowPower: 1}}", {0.7, 0.26, 0.01}},
        {"{properties: {_Alpha: 0.5}}", {0.3, 0.1, 0.5}},
        {"{properties: {_Face: 1}}", {0, 0, 1}},
        {"{keywords: [_EMISSION]}", {1, 0.6, 0.1}},
        {"{blend: Additive}", {0.6, 0.2, 1}},
        {"{dissolves: true}", {0.6, 0.2, 0}},
        {"{dissolves: true, properties: {_Alpha: 1}}", {0, 0, 1}},
    };
    for (const auto& [material, expected] : looks) {
        // The box behind shows only through a fault: a fading mesh hides its own inside.
        Node& node = Build(fmt::format(R"(
MeshRenderer:
  material: {{Material: {}}}
  shapes: [{{box: 1, color: '#930', hiddenBy: _Face}}, {{box: 0.5, color: black, hiddenBy: _Face}}])",
                                       material));
        EXPECT_THAT(Middle(), Shows(expected.r, expected.g, expected.b)) << material;
        // Gone at once, so that it cannot show in the next picture.
        node.DestroyNow();
    }
}

TEST_F(RendererTest, ADisabledModelHidesItsParts)
{
    BuildStudio();
    Node& model = Build("Model: {}");
    BuildBox("#f00").GetNode().SetParent(model);
    EXPECT_THAT(Middle(), Shows(1, 0, 0));
    // Switches off the component and not the node, and the box is a child, so the renderer has to
    // look for a model among a thing's parents.
    model.Get<Model>().SetEnabled(false);
    EXPECT_THAT(Middle(), Shows(0, 0, 1));
}

TEST_F(RendererTest, DebugShapesShowOnlyWhileSwitchedOnAndForTheirTime)
{
    BuildStudio();
    const auto addBox = [](float seconds) {
        DebugShapes::Box(Vec3(0), Vec3(0.5F), Quat(1, 0, 0, 0), {1, 0, 0, 0.5F}, seconds);
    };
    addBox(5);
    // A shape added while switched off is dropped, not kept for later.
    EXPECT_EQ(DebugShapes::Count(), 0U);
    EXPECT_THAT(Middle(), Shows(0, 0, 1));

    DebugShapes::SetOn(true);
    addBox(0);
    // Its near and far faces, each half see-through, over the blue.
    EXPECT_THAT(Middle(), Shows(0.75, 0, 0.25));
    RunFrames(2);
    EXPECT_THAT(Middle(), Shows(0, 0, 1));

    addBox(1);
    RunSeconds(0.9F);
    EXPECT_THAT(Middle(), Shows(0.75, 0, 0.25));
    RunSeconds(0.2F);
    EXPECT_THAT(Middle(), Shows(0, 0, 1));
    EXPECT_EQ(DebugShapes::Count(), 0U);
}

TEST_F(RendererTest, SeeThroughThingsBlendFromFarToNearUnlessOrdered)
{
    BuildStudio();
    Build("{position: [0, 0, -1], SpriteRenderer: {color: [1, 0, 0, 0.5]}}");
    Build("SpriteRenderer: {color: '#0f0'}");
    // The green sprite was built last but lies farther away. Drawn in the order of building it
    // would cover the red; drawn first, it is half covered by it.
    EXPECT_THAT(Middle(), Shows(0.5, 0.5, 0));
    // Farthest of the three, yet its higher order draws it last and over the others.
    Build("{position: [0, 0, 1], SpriteRenderer: {color: white, order: 1}}");
    EXPECT_THAT(Middle(), Shows(1, 1, 1));
}

TEST_F(RendererTest, ASpriteStandsUprightInTheWorld)
{
    BuildStudio();
    Content::AddFile("sprites/corner.svg", R"(<svg viewBox="0 0 8 8"><rect width="4" height="4" fill="red"/></svg>)");
    Build("SpriteRenderer: {sprite: corner, size: 4}");
    const Pixels picture = m_renderer.Capture();
    // Red fills the top left quarter of the image, and the sprite fills the view, so a picture
    // turned over or mirrored would show red in one of the blue places.
    EXPECT_THAT(picture.At({16, 16}), Shows(1, 0, 0));
    EXPECT_THAT(picture.At({48, 16}), Shows(0, 0, 1));
    EXPECT_THAT(picture.At({16, 48}), Shows(0, 0, 1));
}

TEST_F(RendererTest, AParticleOfAMeshFallsAsGravitySays)
{
    BuildStudio();
    Build(R"(
position: [0, 5, 0]
ParticleSystem: {loop: false, burst: 1, life: 2, gravity: 10, size: 1, color: '#f00', mesh: {Mesh: {shapes: [{ball: 1}]}}})");
    // The fall is 5 times the time squared: after 0.7 s it is 2.45, and the ball is still 2.55 up.
    // After 1.03 s it is 5.3, which puts its centre 0.3 below the middle, within its radius of
    // 0.5.
    RunSeconds(0.7F);
    EXPECT_THAT(Middle(), Shows(0, 0, 1));
    RunSeconds(0.33F);
    EXPECT_THAT(Middle(), Shows(1, 0, 0));
}

TEST_F(RendererTest, GlowFogAndBloomCanBeSwitched)
{
    BuildStudio();
    BuildBox("#444");
    Node& glow = Build("Glow: {color: '#f00', intensity: 3}");
    EXPECT_GT(Middle().r, 0.7F);
    glow.SetActive(false);
    EXPECT_THAT(Middle(), Shows(0.27, 0.27, 0.27));
    Atmosphere::SetFog(true);
    // The studio's fog is full from a distance of 1 and the box is about 10 away, so nothing of
    // its own colour is left.
    EXPECT_THAT(Middle(), Shows(1, 1, 1));

    // The box reaches a little over 8 pixels from the middle, so 10 is just outside it. The blue
    // ground there has no red and is not fogged; red can come only from the bloom of the white
    // box.
    const PixelPoint beside(kSide / 2 + 10, kSide / 2);
    EXPECT_EQ(m_renderer.Capture().At(beside).r, 0);
    Build("Bloom: {}");
    EXPECT_GT(m_renderer.Capture().At(beside).r, 0);
}

TEST_F(RendererTest, TheVignetteSinksThePictureIntoTheFogColourAsTheSquareOfTheWayToItsMiddle)
{
    Build("Atmosphere: {key: black, sky: black, ground: black, vignette: 0.5, fogColor: white}");
    Build("{position: [0, 0, -10], Camera: {main: true, fieldOfView: 22.6, background: '#00f', layers: [0]}}");
    // Covers the whole view in black, so that whatever brightness is seen comes from the vignette.
    BuildBox("#000", "scale: [10, 10, 0.1]");
    const Pixels picture = m_renderer.Capture();
    // At a corner the way to the middle is half the square root of 0.5 along each side: a square of 0.25 in all.
    const auto expected = [](PixelPoint pixel) {
        // Takes the centre of the pixel and maps the picture to -1 to 1 both ways.
        const Vec2 fromMiddle = (Vec2(pixel) + 0.5F) / (kSide / 2.0F) - 1.0F;
        const float share = glm::dot(fromMiddle, fromMiddle) * 0.25F;
        return Vec3(share);
    };
    // The shares run from almost 0 in the middle, through 0.24 halfway along an edge, to 0.48 in
    // the corner pixel.
    for (const PixelPoint& pixel : {PixelPoint(kSide / 2, kSide / 2), PixelPoint(0, 0),
                                    PixelPoint(kSide - 1, kSide / 2), PixelPoint(kSide / 4, kSide - 1)}) {
        const Vec3 shade = expected(pixel);
        EXPECT_THAT(picture.At(pixel), Shows(shade.r, shade.g, shade.b)) << pixel.x << ", " << pixel.y;
    }
}

TEST_F(RendererTest, AnOverlayIsDrawnOverItsBaseOnlyOnceStacked)
{
    BuildStudio();
    BuildBox("#f00");
    // Far behind the red box, so it can show only if the overlay does not compare its depths with
    // those of the base.
    BuildBox("#0f0", "layer: 1, position: [0, 0, 50], scale: 9");
    Node& overlay = Build("Camera: {overlay: true, layers: [1]}");
    EXPECT_THAT(Middle(), Shows(1, 0, 0));
    Camera::Main()->AddOverlay(overlay.Get<Camera>());
    EXPECT_THAT(Middle(), Shows(0, 1, 0));
}

TEST_F(RendererTest, ACameraDrawsIntoItsTextureTopRowFirst)
{
    BuildStudio();
    Build("{layer: 1, position: [0, 2.5, 5], SpriteRenderer: {color: '#f00', size: [10, 5]}}");
    const Camera& map = Build("Camera: {orthographic: true, textureSize: 16, layers: [1]}").Get<Camera>();
    // The map camera must leave the screen alone, and this capture is also what fills its texture.
    EXPECT_THAT(Middle(), Shows(0, 0, 1));

    const gl::RenderTarget reader({16, 16}, gl::RenderTarget::Depth::None);
    // Attaches to whichever framebuffer is bound, so it relies on the reader's being bound since
    // it was made.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, map.Target()->Bind(), 0);
    const Pixels upsideDown = reader.Read();
    // The sprite covers the upper half of the map. Read turns the rows over, and on a texture
    // stored top row first that puts the top at the bottom: row 14 here.
    EXPECT_THAT(upsideDown.At({8, 14}), Shows(1, 0, 0));
    EXPECT_THAT(upsideDown.At({8, 1}), Shows(0, 0, 0));
}

/// What GL holds of a texture, top row first.
Pixels ReadBack(const Texture& texture)
{
    const gl::RenderTarget reader(texture.Size(), gl::RenderTarget::Depth::None);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Bind(), 0);
    // Texture row y comes back as row height - 1 - y, so in a texture 8 high what was pasted at
    // row 0 is found at row 7.
    Pixels upsideDown = reader.Read();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return upsideDown;
}

Pixels Plain(PixelPoint size, std::uint8_t red)
{
    Pixels pixels(size);
    for (std::size_t i = 0; i < pixels.bytes.size(); i += 4) {
        pixels.bytes[i] = red;
        pixels.bytes[i + 3] = 255;
    }
    return pixels;
}

TEST_F(RendererTest, ABlankTextureSendsEachPatchOnceAndHoldsNoPixels)
{
    Texture texture = Texture::Blank({8, 8});
    texture.Paste(Plain({2, 2}, 255), {0, 0});
    EXPECT_THAT(ReadBack(texture).At({0, 7}), Shows(1, 0, 0));
    texture.Paste(Plain({2, 2}, 128), {6, 6});
    const Pixels upsideDown = ReadBack(texture);
    EXPECT_THAT(upsideDown.At({0, 7}), Shows(1, 0, 0)); // What was sent before stays.
    EXPECT_THAT(upsideDown.At({7, 0}), Shows(0.5F, 0, 0));
    EXPECT_THAT(upsideDown.At({4, 4}), Shows(0, 0, 0)); // Cleared, although GL leaves a new texture undefined.
    EXPECT_TRUE(texture.GetPixels().bytes.empty());
    // A patch 2 wide at column 7 would reach past the width of 8.
    EXPECT_THROW(texture.Paste(Plain({2, 2}, 255), {7, 0}), Error);

    EXPECT_FALSE(texture.IsLost());
    // Without pixels of its own a blank texture cannot be sent again once GL's copy is gone, and
    // has to say so. One made from a picture is not lost.
    gl::ForgetObjects();
    EXPECT_TRUE(texture.IsLost());
    EXPECT_FALSE(Texture(Plain({2, 2}, 255)).IsLost());
}

TEST_F(RendererTest, ABlankTextureGrowsTallerKeepingWhatGlHas)
{
    Texture texture = Texture::Blank({8, 4});
    texture.Paste(Plain({2, 2}, 255), {6, 2});
    // Sends the red patch, so that growing has to carry over what GL alone holds.
    texture.Bind();
    texture.Heighten(6);
    texture.Heighten(8); // Twice before GL hears of it.
    texture.Paste(Plain({2, 2}, 128), {0, 6});
    texture.Heighten(5); // Never lower.
    ASSERT_EQ(texture.Size(), PixelPoint(8, 8));

    Pixels upsideDown = ReadBack(texture);
    // Read back upside down, this is row 3 of the texture, the last of the red patch; row 0 below
    // is row 7, in the grown part.
    EXPECT_THAT(upsideDown.At({7, 4}), Shows(1, 0, 0));
    EXPECT_THAT(upsideDown.At({0, 0}), Shows(0.5F, 0, 0));
    EXPECT_THAT(upsideDown.At({4, 2}), Shows(0, 0, 0)); // The new rows are cleared.
    EXPECT_THAT(upsideDown.At({4, 6}), Shows(0, 0, 0));

    texture.Heighten(10);
    gl::ForgetObjects(); // What grows after its context ended starts afresh at its new size.
    upsideDown = ReadBack(texture);
    EXPECT_EQ(upsideDown.size, PixelPoint(8, 10));
    // Row 3 again, now in a height of 10: the red that was there is gone.
    EXPECT_THAT(upsideDown.At({7, 6}), Shows(0, 0, 0));

    EXPECT_THROW(Texture(Plain({2, 2}, 255)).Heighten(4), Error);
}

/// Set TORVANEL_SHOTS to a folder to look at the pictures.
TEST_F(RendererTest, TheShowcaseIsDrawn)
{
    Content::Mount(Content::ShippedFolder().parent_path() / "tests/content");
    const Node& room = Content::Template("showcase/room")->Copy();
    RunSeconds(1.7F);
    // Turns the arm by 100 degrees and then back by 20 five times, with a frame after each turn,
    // so that it ends where it began.
    for (int frame = 0; frame < 6; ++frame) {
        room.FindDescendant("SwordArm")->RotateAround({}, kUp, frame == 0 ? 100 : -20);
        RunFrames();
    }

    const auto shoot = [this](const char* name, Vec2 size) {
        Screen::SetSize(size);
        const Pixels picture = m_renderer.Capture();
        // Asks no more than that something covers the middle; the rest is for the eye.
        EXPECT_NE(picture.At(picture.size / 2).ToHex(), Camera::Main()->Background().ToHex());
        if (const char* folder = std::getenv("TORVANEL_SHOTS")) {
            picture.SavePng(std::filesystem::path(folder) / name);
        }
    };
    shoot("showcase.png", {444, 960});
    Build("Bloom: {}");
    Camera::Main()->SetFieldOfView(24);
    shoot("showcase_bloom.png", {900, 1000});
}

} // namespace
} // namespace engine
