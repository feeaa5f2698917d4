/*
 * Plays a short clip of three plain colours and reads the shown picture back from the texture of
 * the `RawImage` beside the player. `Play` builds the node and sets `m_player`, which `Picture`
 * and `Shown` go through, so it has to come before them. The later tests give it files that are
 * absent, cut or damaged and look for a log entry instead of a picture.
 */
#include "engine/render/texture.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/video/video_player.h"
#include "tests/support/world_test.h"

#include <fstream>

namespace engine {
namespace {

class VideoPlayerTest : public tests::WorldTest {
protected:
    /// 34 x 18 pixels: red, green and blue for 0.3 s each.
    static std::filesystem::path Clip()
    {
        return Content::ShippedFolder() / "../tests/engine/video/red_green_blue.mp4";
    }

    void Play(const std::filesystem::path& file, const std::string& fields = "")
    {
        m_player = Build("{RawImage: {}, VideoPlayer: {" + fields + "}}").Get<VideoPlayer>();
        m_player->SetUrl("file://" + file.string());
        m_player->Play();
    }

    const Pixels& Picture() const { return m_player->GetNode().Get<RawImage>().GetTexture()->GetPixels(); }

    /// The last pixel, with each channel on or off.
    std::string Shown() const
    {
        const Color color = Picture().At(Picture().size - 1);
        return Color{std::round(color.r), std::round(color.g), std::round(color.b)}.ToHex();
    }

    Ref<VideoPlayer> m_player;
};

TEST_F(VideoPlayerTest, LoopsInRealTimeUntilHidden)
{
    // With game time almost standing still, the colours below can change only if playback follows
    // real time.
    Time::SetScale(1e-5F);
    Play(Clip());
    EXPECT_EQ(Picture().size, PixelPoint(34, 18));
    // Starting 0.15 s in puts each check in the middle of a 0.3 s colour: red at 0.15, green at
    // 0.45, blue at 0.75, then red again at 1.05, after the 0.9 s clip has wrapped.
    RunSeconds(0.15F);
    for (const char* color : {"FF0000", "00FF00", "0000FF", "FF0000", "00FF00"}) {
        EXPECT_EQ(Shown(), color);
        RunSeconds(0.3F);
    }

    m_player->GetNode().SetActive(false);
    EXPECT_EQ(Shown(), "000000");
    m_player->Play();
    EXPECT_FALSE(m_player->IsPlaying());
}

TEST_F(VideoPlayerTest, WithoutLoopingTheLastPictureStays)
{
    Play(Clip(), "loop: false");
    RunSeconds(1.1F);
    EXPECT_FALSE(m_player->IsPlaying());
    EXPECT_EQ(Shown(), "0000FF");
}

TEST_F(VideoPlayerTest, RefusesWhatItCannotRead)
{
    const tests::TempFolder folder;
    std::ofstream(folder.Path() / "empty.mp4").flush();
    // The clip that this playlist names is playable and lies beside it, so a missing target cannot
    // be the reason for the refusal.
    std::ofstream(folder.Path() / "playlist.mp4") << "ffconcat version 1.0\nfile clip.mp4\n";
    std::filesystem::copy_file(Clip(), folder.Path() / "clip.mp4");
    std::filesystem::copy_file(Clip(), folder.Path() / "cut.mp4");
    std::filesystem::resize_file(folder.Path() / "cut.mp4", 600);

    for (const char* name : {"missing.mp4", "empty.mp4", "playlist.mp4", "cut.mp4"}) {
        Play(folder.Path() / name);
        RunFrames();
        EXPECT_FALSE(m_player->IsPlaying()) << name;
        EXPECT_TRUE(Logged(name));
    }
}

TEST_F(VideoPlayerTest, SurvivesDamageAnywhereInTheFile)
{
    const tests::TempFolder folder;
    const std::filesystem::path file = folder.Path() / "damaged.mp4";
    for (std::uintmax_t offset = 0; offset < std::filesystem::file_size(Clip()); offset += 13) {
        // A fresh copy each round keeps the damage to two bytes at one offset.
        std::filesystem::copy_file(Clip(), file, std::filesystem::copy_options::overwrite_existing);
        // Opening for reading as well as writing keeps the rest of the file. The temporary stream
        // closes at the end of the statement, so the bytes are written out before `Play`.
        std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(static_cast<long>(offset))
            << "\xff\xff";
        Play(file);
        RunSeconds(1);
        m_player->GetNode().DestroyNow();
    }
    EXPECT_TRUE(Logged("Cannot play the video"));
}

} // namespace
} // namespace engine
