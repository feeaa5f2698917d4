/*
 * Checks the passes that read the separate samples of a smoothed target against the plain way of
 * letting GL copy it down to one sample first. Paint draws the same triangle on a dark ground for
 * both ways, and the pictures read back may differ by a step or two of 255. Both comparisons first
 * make sure that the picture shows the effect in question, so that they cannot pass on a blank
 * one. The first test checks Read itself, on which the others rely.
 */
#include "engine/device/window.h"
#include "engine/render/draw/bloom_pass.h"
#include "engine/render/draw/resolve_pass.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/lighting.h"
#include "tests/support/world_test.h"

#include <GLES3/gl3.h>

#include <array>

namespace engine {
namespace {

using gl::RenderTarget;

// The height is even, so turning the rows over pairs each with another.
constexpr PixelPoint kSize{48, 32};
constexpr int kSamples = 4;

/// The largest difference between two pictures of one size in any channel, in 255ths.
int LargestDifference(const Pixels& one, const Pixels& other)
{
    int largest = 0;
    // Alpha is compared as well. The pictures must be of one size, as the other is read at the
    // same places unchecked.
    for (std::size_t i = 0; i < one.bytes.size(); ++i) {
        largest = std::max(largest, std::abs(int{one.bytes[i]} - int{other.bytes[i]}));
    }
    return largest;
}

constexpr std::array<std::uint8_t, 3> kGround{16, 32, 64};
// The shader of the triangle below writes the same numbers; if the two differ, the whole triangle
// counts as blended.
constexpr std::array<std::uint8_t, 3> kBright{255, 224, 192};

/// How many pixels are neither the ground nor the bright triangle that `Paint` draws: those of its smoothed edges.
int Blended(const Pixels& picture)
{
    int count = 0;
    for (std::size_t i = 0; i < picture.bytes.size(); i += 4) {
        const std::array<std::uint8_t, 3> rgb{picture.bytes[i], picture.bytes[i + 1], picture.bytes[i + 2]};
        count += rgb != kGround && rgb != kBright ? 1 : 0;
    }
    return count;
}

class ResolvePassTest : public tests::WorldTest {
protected:
    // The window member still lives at this point, so GL can be asked.
    ~ResolvePassTest() override { EXPECT_EQ(glGetError(), GL_NO_ERROR); }

    /// A dark ground with a bright triangle whose long edge crosses the pixels aslant, so that its samples differ.
    void Paint(const RenderTarget& target) const
    {
        target.Bind();
        // The target may have a depth buffer, and an earlier pass may have left blending on;
        // either could change what the triangle leaves.
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_BLEND);
        glClearColor(kGround[0] / 255.0F, kGround[1] / 255.0F, kGround[2] / 255.0F, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        // The shader finds its corners from gl_VertexID, so the vertex array stays empty.
        glBindVertexArray(m_noVertices.Id());
        m_triangle.Use();
        glDrawArrays(GL_TRIANGLES, 0, 3);
    }

    // Comes before the GL objects below, which need its context to be made and to be destroyed.
    Window m_window{Offscreen{Vec2(kSize)}};
    gl::Handle m_noVertices{gl::Kind::VertexArray};
    gl::Program m_triangle{R"(
void main()
{
    vec2 corners[3] = vec2[](vec2(-0.8, -0.9), vec2(0.9, -0.3), vec2(-0.2, 0.85));
    gl_Position = vec4(corners[gl_VertexID], 0.0, 1.0);
})",
                           "out vec4 result; void main() { result = vec4(255.0, 224.0, 192.0, 255.0) / 255.0; }"};
};

TEST_F(ResolvePassTest, AReadPictureIsTopRowFirstAndOpaque)
{
    // An odd height, so that the middle row stays where it is; a see-through clear, so that the alpha is made full.
    const RenderTarget target({5, 3}, RenderTarget::Depth::None);
    target.Bind();
    glClearColor(1, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    // GL counts rows from the bottom, so this clears the lowest row, which Read has to return as
    // the last, row 2.
    glScissor(0, 0, 5, 1);
    glClearColor(0, 1, 0, 0.5F);
    glClear(GL_COLOR_BUFFER_BIT);
    // Left on, it would cut down later clears and copies too.
    glDisable(GL_SCISSOR_TEST);

    const Pixels picture = target.Read();
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 3; ++y) {
            const std::uint8_t* pixel = picture.Row(y) + std::ptrdiff_t{x} * 4;
            const bool bottom = y == 2;
            EXPECT_EQ(pixel[0], bottom ? 0 : 255) << x << ", " << y;
            EXPECT_EQ(pixel[1], bottom ? 255 : 0) << x << ", " << y;
            EXPECT_EQ(pixel[3], 255) << x << ", " << y;
        }
    }
}

TEST_F(ResolvePassTest, ResolvesAsACopyWouldAndTurnsOverOnRequest)
{
    ASSERT_TRUE(RenderTarget::CanReadSamples());
    const RenderTarget smooth(kSize, RenderTarget::Depth::Buffered, kSamples);
    ASSERT_TRUE(smooth.Readable());
    Paint(smooth);
    const RenderTarget copied(kSize, RenderTarget::Depth::None);
    smooth.CopyTo(copied.Framebuffer());
    const Pixels expected = copied.Read();
    // Ensures enough edge pixels that mix both colours; without them a pass that took one sample
    // and ignored the rest would do as well.
    ASSERT_GT(Blended(expected), 20);

    const ResolvePass pass(kSamples);
    const RenderTarget resolved(kSize, RenderTarget::Depth::None);
    pass.Resolve(smooth, resolved.Framebuffer(), false);
    // One step of 255 is left for rounding.
    EXPECT_LE(LargestDifference(resolved.Read(), expected), 1);

    pass.Resolve(smooth, resolved.Framebuffer(), true);
    Pixels turned = resolved.Read();
    for (int y = 0; y < kSize.y / 2; ++y) {
        // Undoes the turning by swapping row 0 with 31, 1 with 30 and so on to the middle. Rows
        // follow one another in memory, so the start of the next is the end of this one.
        std::swap_ranges(turned.Row(y), turned.Row(y + 1), turned.Row(kSize.y - 1 - y));
    }
    EXPECT_LE(LargestDifference(turned, expected), 1);
}

TEST_F(ResolvePassTest, BloomFromSamplesLooksAsBloomOverTheResolvedPicture)
{
    const Bloom& bloom = Build("Bloom: {}").Get<Bloom>();
    const RenderTarget smooth(kSize, RenderTarget::Depth::Buffered, kSamples);
    Paint(smooth);

    const RenderTarget plain(kSize, RenderTarget::Depth::None);
    smooth.CopyTo(plain.Framebuffer());
    // Read before the bloom is applied, because the bloom is written into the same target it reads
    // from.
    const Pixels unbloomed = plain.Read();
    BloomPass(kSize, 1).Apply(bloom, plain, plain);
    const Pixels expected = plain.Read();
    // A bloom that did nothing would make the comparison below pass without testing anything.
    ASSERT_GT(LargestDifference(expected, unbloomed), 20) << "the bright triangle bleeds onto the ground";

    const RenderTarget folded(kSize, RenderTarget::Depth::None);
    // Goes from the samples to the finished picture in one call, with no resolved copy handed in
    // between.
    BloomPass(kSize, kSamples).Apply(bloom, smooth, folded);
    EXPECT_LE(LargestDifference(folded.Read(), expected), 2);
}

} // namespace
} // namespace engine
