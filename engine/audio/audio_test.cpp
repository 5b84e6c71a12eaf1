/*
 * Drives an AudioSource in a headless world and checks what reaches its RecordingMixer: the
 * requests in the log, the voices still sounding and the moment they end. Time moves only when a
 * test runs the driver, so voices end at known points.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/recording_mixer.h"
#include "engine/backend/headless/headless_driver.h"
#include "engine/core/log.h"

namespace pawpair::engine {
namespace {

using Kind = MixerEvent::Kind;

// The clip is silent, as only its length matters: 0.25 seconds at 600 samples per second makes 150
// samples.
std::shared_ptr<const AudioClip> ClipOf(const char* name, float seconds) {
    constexpr int kRate = 600;
    return std::make_shared<AudioClip>(name, kRate,
                                       std::vector<float>(static_cast<size_t>(seconds * kRate)));
}

// Members are initialised in this order: the mixer and the source both come from the driver's
// world, so the driver stands first. The world's AudioOutput owns the mixer; the fixture just
// refers to it.
struct Audio : ::testing::Test {
    HeadlessDriver driver;
    RecordingMixer& mixer =
        driver.world().Service<AudioOutput>().InstallMixer(std::make_unique<RecordingMixer>());
    AudioSource& source = driver.world().CreateObject("sfx").AddComponent<AudioSource>();
};

TEST_F(Audio, MixerSeesPlayOneShotWithItsScaleMuteAndStop) {
    // Nothing sounds yet, so the volume is stored without a Configure request. That is why the log
    // holds five events, not six.
    source.SetVolume(0.8f);
    source.SetClip(ClipOf("music", 5));
    source.Play();
    source.PlayOneShot(ClipOf("touchDown", 0.2f), 0.7f);
    source.SetMute(true);
    source.PlayOneShot(ClipOf("touchUp", 0.2f));
    // The music and two one-shots: muting ends no voice.
    EXPECT_EQ(mixer.VoiceCount(source.id()), 3u);
    source.Stop();

    const auto& events = mixer.events();
    ASSERT_EQ(events.size(), 5u);
    for (const MixerEvent& event : events) {
        EXPECT_EQ(event.source, source.id());
    }
    EXPECT_EQ(events[0].kind, Kind::Play);
    EXPECT_EQ(events[0].clip, "music");
    EXPECT_FLOAT_EQ(events[0].gain(), 0.8f);
    EXPECT_EQ(events[1].kind, Kind::PlayOneShot);
    EXPECT_EQ(events[1].clip, "touchDown");
    EXPECT_FLOAT_EQ(events[1].volumeScale, 0.7f);
    // The source's volume times the one-shot's scale: 0.8 x 0.7 = 0.56.
    EXPECT_FLOAT_EQ(events[1].gain(), 0.56f);
    EXPECT_EQ(events[2].kind, Kind::Configure);
    EXPECT_TRUE(events[2].settings.mute);
    EXPECT_EQ(events[3].clip, "touchUp");
    EXPECT_FLOAT_EQ(events[3].gain(), 0.0f);
    EXPECT_EQ(events[4].kind, Kind::Stop);
    EXPECT_EQ(mixer.VoiceCount(source.id()), 0u);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(Audio, TheLogKeepsTheNewestRequestsWithinItsBound) {
    const std::shared_ptr<const AudioClip> tap = ClipOf("tap", 0.1f);
    const size_t requests = 3 * RecordingMixer::kKeptEvents + 1;
    for (size_t i = 0; i < requests; ++i) {
        // The scale rises with i, so it tells which request an event came from and shows the log's
        // order.
        source.PlayOneShot(tap, static_cast<float>(i) / static_cast<float>(requests));
    }
    const auto& events = mixer.events();
    EXPECT_GE(events.size(), RecordingMixer::kKeptEvents);
    EXPECT_LE(events.size(), 2 * RecordingMixer::kKeptEvents);
    // In order, the last one made at the end.
    EXPECT_FLOAT_EQ(events.back().volumeScale,
                    static_cast<float>(requests - 1) / static_cast<float>(requests));
    EXPECT_LT(events.front().volumeScale, events[1].volumeScale);
}

TEST_F(Audio, VoicesEndWithTheirClipInRealTimeUnlessTheSourceLoops) {
    driver.world().SetTimeScale(0);  // a paused game still lets its sounds finish
    source.SetClip(ClipOf("begin", 0.5f));
    source.Play();
    source.PlayOneShot(ClipOf("click", 0.25f));
    // These frames take the click to its end but the half-second clip only halfway; the next
    // fifteen finish it.
    driver.RunFrames(15);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(mixer.VoiceCount(source.id()), 1u) << "the quarter-second one-shot has ended";
    driver.RunFrames(15);
    EXPECT_FALSE(source.isPlaying());

    source.SetLoop(true);
    source.Play();
    // Two seconds are four passes of the half-second clip, and the next quarter stops mid-pass.
    // With the loop off, the remaining quarter still plays.
    driver.RunSeconds(2);
    EXPECT_TRUE(source.isPlaying());
    driver.RunSeconds(0.25);
    source.SetLoop(false);
    EXPECT_TRUE(source.isPlaying());
    driver.RunSeconds(0.25);
    EXPECT_FALSE(source.isPlaying()) << "the last pass ends on time";
}

TEST_F(Audio, OnlyALiveSourceSoundsAndDisablingItSilencesIt) {
    source.SetClip(ClipOf("music", 5));
    source.Play();
    // Disabling runs OnDisable, which stops the voices; enabling the source again below does not
    // bring them back.
    source.SetEnabled(false);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(mixer.VoiceCount(source.id()), 0u);

    ScopedLogCapture log;
    source.Play();
    source.PlayOneShot(ClipOf("touchDown", 0.2f));
    EXPECT_EQ(mixer.VoiceCount(source.id()), 0u);
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "AudioSource::Play : sfx is disabled and cannot play"));

    source.SetEnabled(true);
    source.SetClip(nullptr);
    source.Play();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "AudioSource::Play : sfx has no clip"));
    EXPECT_FALSE(source.isPlaying());
}

}  // namespace
}  // namespace pawpair::engine
