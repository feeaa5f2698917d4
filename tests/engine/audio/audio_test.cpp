/*
 * Checks sound from its YAML description to the samples that reach a device. Some tests go through
 * Audio and the components, with the fixture recording each start and its gain. Others turn a
 * Sound into samples with Synthesize, or feed those to a Mixer, and measure loudness, pitch and
 * bends in the wave. The last test applies the same measurements to the sounds shipped with the
 * game.
 */
#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "tests/support/world_test.h"

#include <cstdlib>
#include <fstream>
#include <thread>

namespace tests {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr float kFullScale = 32767;

// Returns the loudest value of either channel as a share of full scale, and 0 for an empty
// stretch. That lets silence be compared exactly.
float PeakOf(std::span<const StereoSamples::value_type> samples)
{
    int peak = 0;
    for (const auto& [left, right] : samples) {
        peak = std::max({peak, std::abs(left), std::abs(right)});
    }
    return static_cast<float>(peak) / kFullScale;
}

/// Counts the upward zero crossings in a stretch of seconds.
float FrequencyOf(const StereoSamples& samples, float from, float to)
{
    float crossings = 0;
    // Starts one sample late because each step looks back at the previous one. Only the left
    // channel counts, and the stretch must lie within the samples and not be empty. A 440 Hz tone
    // gives about 440 crossings in a second.
    for (std::size_t i = SamplesIn(from) + 1; i < SamplesIn(to); ++i) {
        crossings += samples[i - 1][0] < 0 && samples[i][0] >= 0 ? 1 : 0;
    }
    return crossings / (to - from);
}

StereoSamples Listen(Mixer& mixer, float seconds)
{
    // Left and right alternate in the output, hence two values per moment. The mixer moves on with
    // each call, so the next one continues where this one ended.
    std::vector<std::int16_t> output(2 * SamplesIn(seconds));
    mixer.Mix(output);
    StereoSamples samples;
    for (std::size_t i = 0; i < output.size(); i += 2) {
        samples.push_back({output[i], output[i + 1]});
    }
    return samples;
}

class AudioTest : public WorldTest {
protected:
    AudioTest()
    {
        Content::AddFile("sounds/Beep.yaml", "Sound: {voices: 2, range: 20, layers: {tone: {length: 0.5}}}");
        Content::AddFile("sounds/Tune.yaml", "Sound: {bus: Music, loop: 1, layers: {tone: {length: 1}}}");
        Audio::Started().Add([this](const std::string& path, Vec2 gain) {
            m_played.push_back(path);
            m_lastGain = gain;
        });
    }

    static std::shared_future<StereoSamples> SamplesOf(std::string_view path)
    {
        std::promise<StereoSamples> promise;
        // The future is already fulfilled when it is returned, so a mixer gets its samples without
        // waiting for other work.
        promise.set_value(Synthesize(*Content::Load<Sound>(path)));
        return promise.get_future();
    }

    std::vector<std::string> m_played;
    Vec2 m_lastGain;
};

TEST_F(AudioTest, OneShotsKeepToTheirVoiceLimitAndEnd)
{
    // Six calls give three starts and two voices. Repeats are dropped, and the third start goes
    // ahead although two voices are the limit, at the cost of an earlier one. All are over after
    // 0.6 seconds, as the tone lasts 0.5.
    for (int frame = 0; frame < 3; ++frame) {
        Audio::PlayOneShot("event:/Beep");
        Audio::PlayOneShot("event:/Beep");
        RunFrames();
    }
    EXPECT_EQ(m_played.size(), 3U);
    EXPECT_EQ(Audio::PlayingCount("event:/Beep"), 2);
    RunSeconds(0.6F);
    EXPECT_EQ(Audio::PlayingCount("event:/Beep"), 0);
}

TEST_F(AudioTest, PlacedSoundsFadeAndPanFromTheListener)
{
    Build("{position: [100, 0, 0], SoundListener: {}}");
    // This is 100 away from the listener, and the range is 20, so it does not even start. The next
    // one is 10 away: near enough to be heard, but faded below full gain.
    Audio::PlayOneShot("event:/Beep", {0, 0, 0});
    EXPECT_TRUE(m_played.empty());
    Audio::PlayOneShot("event:/Beep", {110, 0, 0});
    EXPECT_THAT(m_lastGain.y, testing::AllOf(testing::Gt(m_lastGain.x), testing::Lt(1)));
}

TEST_F(AudioTest, ReleasingLetsAnEffectPlayOutButEndsALoop)
{
    SoundInstance instance("event:/Beep");
    instance.Start();
    // Assigning over the instance releases Beep, which still counts as playing. Three seconds
    // later the one-second Tune can only be playing because it loops.
    instance = SoundInstance("event:/Tune");
    instance.Start();
    EXPECT_EQ(Audio::PlayingCount("event:/Beep"), 1);
    RunSeconds(3);
    EXPECT_TRUE(instance.IsPlaying());
    instance.Release();
    // A released instance must not come back, so this start has to do nothing.
    instance.Start();
    EXPECT_EQ(Audio::PlayingCount("event:/Tune"), 0);
}

TEST_F(AudioTest, ComponentsPlayWhenShown)
{
    Node& node = Build("{SoundEmitter: 'event:/Tune', SoundCue: {event: 'event:/Beep', onEnable: true}}");
    RunFrames(2);
    EXPECT_THAT(m_played, ElementsAre("event:/Tune", "event:/Beep"));
    node.SetActive(false);
    EXPECT_EQ(Audio::PlayingCount("event:/Tune"), 0);

    // The cue waits for a frame before it plays, so turning the node on and off in between leaves
    // the count at the one Beep from before.
    node.SetActive(true);
    node.SetActive(false);
    RunFrames(2);
    EXPECT_EQ(std::ranges::count(m_played, "event:/Beep"), 1) << "shown and hidden within a frame, it was never seen";
}

TEST_F(AudioTest, MistakesAreReported)
{
    Audio::PlayOneShot(SoundEvent());
    Audio::PlayOneShot("event:/Nothing");
    EXPECT_TRUE(TookError("no sound 'event:/Nothing'"));
    EXPECT_THAT(LoadErrorOf("SoundEmitter: Beep"), HasSubstr("no sound 'Beep'"));
    EXPECT_THROW(Audio::SetBusVolume("bus:/Voice", 1), Error);

    const std::pair<const char*, const char*> cases[] = {
        {"C4 H4", "'H4' is not a note"}, {"C4 . | D4", "bar 2 has 1 steps"}, {"C4 D4 E4", "do not fit"}};
    // Doubled braces are how fmt writes a single one. Each case has its own file name, so no
    // result loaded earlier can answer for it.
    for (int index = 0; const auto& [notes, cause] : cases) {
        const std::string path = fmt::format("bad{}", ++index);
        Content::AddFile(path + ".yaml", fmt::format("Sound: {{loop: 1, layers: {{a: {{notes: {}}}}}}}", notes));
        EXPECT_THAT([&] { Content::Load<Sound>(path); }, testing::ThrowsMessage<ContentError>(HasSubstr(cause)));
    }
}

TEST_F(AudioTest, PatternsPlayInTuneAndInTime)
{
    // At tempo 120 a step of one beat lasts 0.5 seconds. A4 sounds and is held by "-" until 1.0,
    // "." is silent until 1.5, and C#5 fills the rest.
    Content::AddFile("scale.yaml", "Sound: {tempo: 120, layers: {a: {step: 1, notes: A4 - . C#5}}}");
    const StereoSamples samples = SamplesOf("scale").get();
    EXPECT_NEAR(FrequencyOf(samples, 0, 1), 440, 2);
    // Begins 0.1 seconds into the rest, to leave the note time to die away, and stops at 1.49,
    // just before the next one.
    EXPECT_EQ(PeakOf(std::span(samples).subspan(SamplesIn(1.1), SamplesIn(0.39))), 0);
    EXPECT_NEAR(FrequencyOf(samples, 1.5F, 2), 554.4F, 3);
}

TEST_F(AudioTest, TheMixerPitchesLoopsLimitsMutesAndFades)
{
    Mixer mixer;
    const auto tune = SamplesOf("sounds/Tune");
    for (int id = 1; id <= 8; ++id) {
        // The one-second tune lasts about 0.67 seconds at this pitch, so measuring the second
        // second also proves that it loops. Eight equal voices add up to far more than one, which
        // brings in the limit of 0.95.
        mixer.Play({.id = id, .samples = tune, .bus = SoundBus::Music, .loops = true, .pitch = 1.5F});
    }
    const StereoSamples loud = Listen(mixer, 2);
    EXPECT_NEAR(FrequencyOf(loud, 1, 2), 660, 3);
    EXPECT_NEAR(PeakOf(loud), 0.95F, 0.01F);

    // Lets the given time pass, then measures another 0.05 seconds, so time adds up over calls. In
    // the fade of 0.3 seconds the first check covers 0.1 to 0.15, and the second starts at 0.35,
    // when it is over.
    const auto peakAfter = [&mixer](float seconds) {
        Listen(mixer, seconds);
        return PeakOf(Listen(mixer, 0.05F));
    };
    mixer.SetBusVolume(SoundBus::Music, 0);
    EXPECT_EQ(peakAfter(0.02F), 0);
    mixer.SetBusVolume(SoundBus::Music, 1);
    for (int id = 1; id <= 8; ++id) {
        mixer.FadeOut(id, 0.3F);
    }
    EXPECT_GT(peakAfter(0.1F), 0.1F);
    EXPECT_EQ(peakAfter(0.2F), 0);
}

TEST_F(AudioTest, SoundReachesADeviceAndNoneIsNoHarm)
{
    // SDL reads these variables when audio is opened, so they must be set before OpenDevice. The
    // disk driver writes to a file what a speaker would get.
    setenv("SDL_AUDIODRIVER", "none", 1);
    EXPECT_FALSE(Audio::OpenDevice());
    Audio::PlayOneShot("event:/Beep");

    const TempFolder folder;
    const std::filesystem::path recording = folder.Path() / "out.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    EXPECT_TRUE(Audio::OpenDevice());
    unsetenv("SDL_AUDIODRIVER");
    Build("SoundEmitter: 'event:/Tune'");
    const auto wasHeard = [&recording] {
        // The device takes sound in real time on its own, so each attempt gives it a moment.
        // Silence is written as zero bytes, so one other byte is enough.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::ifstream file(recording, std::ios::binary);
        return std::any_of(std::istreambuf_iterator(file), {}, [](char byte) { return byte != 0; });
    };
    EXPECT_TRUE(RunUntil(wasHeard));
}

/// How far the wave bends at a sample; a click is a sharp bend.
int BendAt(const StereoSamples& samples, std::size_t index)
{
    // Wraps around the end, so at index 0 the neighbours are the last and the second sample, which
    // is the seam of a loop. Adding size - 1 steps back by one without going below zero. Values
    // 10, 20, 30 bend by 0, and 10, 20, 10 by 20.
    const auto at = [&](std::size_t offset) { return samples[(index + offset) % samples.size()][0]; };
    return std::abs(at(samples.size() - 1) - 2 * at(0) + at(1));
}

TEST_F(AudioTest, TheGamesSoundsAreAudibleAndFreeOfClicks)
{
    Restart();
    MountShippedContent();
    // Without this check an empty list would pass, since the loop would have nothing to test.
    ASSERT_TRUE(Content::Has("sounds/Footsteps"));
    for (const std::string& path : Content::List("sounds")) {
        SCOPED_TRACE(path);
        const auto sound = Content::Load<Sound>(path);
        ASSERT_TRUE(sound);
        const StereoSamples samples = Synthesize(*sound);
        double sum = 0;
        double energy = 0;
        for (const auto& [left, right] : samples) {
            sum += left / kFullScale;
            energy += std::pow(left / kFullScale, 2);
        }
        const auto count = static_cast<double>(samples.size());
        EXPECT_NEAR(PeakOf(samples), sound->volume, 0.001F);
        // The average level has to keep up with the peak. A lone click could reach the full volume
        // while the rest stays too quiet to hear.
        EXPECT_GT(std::sqrt(energy / count), sound->volume / 25) << "one spike sets the level";
        // A mean away from zero is a constant offset, which adds no sound but makes a jump at the
        // start and the end.
        EXPECT_LT(std::abs(sum / count), 0.01);
        if (sound->Loops()) {
            int usual = 0;
            // Takes the sharpest bend near both ends as the measure for the seam. The last sample
            // is left out because its own bend already reaches across the seam. A loop needs at
            // least 200 samples for these indices to hold.
            for (std::size_t i = 2; i < 200; ++i) {
                usual = std::max({usual, BendAt(samples, i), BendAt(samples, samples.size() - i)});
            }
            EXPECT_LE(BendAt(samples, 0), usual);
        } else {
            // A one-shot has silence before and after it, so it must begin and end close to zero.
            EXPECT_LT(PeakOf(std::span(samples).first(1)), 0.002F);
            EXPECT_LT(PeakOf(std::span(samples).last(16)), 0.002F);
        }
    }
}

} // namespace
} // namespace tests
