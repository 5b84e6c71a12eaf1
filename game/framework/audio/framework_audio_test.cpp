/*
 * Drives the sound and music controllers on a headless engine, stepping frames by hand and
 * checking the results through a recording mixer and the controllers' own state. The fixture owns
 * the driver and one game object; a test adds a controller to it and passes it through Ready,
 * which supplies the clips and runs Initialize, because playing does nothing until the source
 * exists. Frame counts in the tests assume 60 frames per second, so a delay of 0.5 s ends on the
 * 30th step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/audio/recording_mixer.h"
#include "engine/backend/headless/headless_driver.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/routine/routines.h"
#include "game/framework/audio/framework_sound_controller.h"
#include "game/framework/audio/music_controller.h"

namespace pawpair::framework {
namespace {

using engine::MixerEvent;
using engine::Routines;

// Builds a silent clip whose length is its sample count over the rate: 0.5 s at 1000 samples per
// second is 500 zero samples.
ClipRef MakeClip(const char* name, float seconds) {
    constexpr int kRate = 1000;
    return std::make_shared<const engine::AudioClip>(
        name, kRate, std::vector<float>(static_cast<size_t>(seconds * kRate)));
}

class FrameworkAudioTest : public ::testing::Test {
  protected:
    // Makes the component's source through its own Initialize routine, which takes a frame.
    template <class Controller>
    Controller& Ready(Controller& controller) {
        // Two clips share the name "Click" but differ in length, so a test can tell by duration
        // which one was chosen.
        controller.audioClips = {MakeClip("Click", 0.1f), MakeClip("Theme", 0.5f),
                                 MakeClip("Click", 2.0f)};
        Routines::Start(controller, controller.Initialize({}));
        // Start runs the routine up to its first wait, so the source must still be missing here
        // and appears during the step below.
        EXPECT_EQ(controller.source(), nullptr);
        driver.Step();
        // Drops whatever the setup recorded, so tests can count events from zero.
        mixer().ClearEvents();
        return controller;
    }

    engine::RecordingMixer& mixer() {
        return dynamic_cast<engine::RecordingMixer&>(
            driver.world().Service<engine::AudioOutput>().mixer());
    }
    std::vector<std::string> PlayedClips() {
        std::vector<std::string> clips;
        for (const MixerEvent& event : mixer().events()) {
            // Events that carry no clip name are left out, which keeps the list to clips in the
            // order they were recorded.
            if (!event.clip.empty()) {
                clips.push_back(event.clip);
            }
        }
        return clips;
    }

    // Must be declared before `object`, whose initializer uses the driver's world.
    engine::HeadlessDriver driver;
    engine::GameObject& object = driver.world().CreateObject("Audio");
};

TEST_F(FrameworkAudioTest, SoundsPlayByNameAsOneShotsOnTheirOwnSourceWhenAsked) {
    auto& sounds = object.AddComponent<SoundController>();
    // Set before Ready, since Initialize copies the volume to the source when it makes it.
    sounds.volume = 0.6f;
    Ready(sounds);
    ASSERT_NE(sounds.source(), nullptr);
    EXPECT_EQ(sounds.go(), object.FindChild(SoundController::kSourceName));
    EXPECT_FLOAT_EQ(sounds.source()->volume(), 0.6f);

    sounds.Play("Click");
    sounds.Play("Nothing");
    Routines::Start(sounds, sounds.PlayAsync("Theme", 0));
    // The unknown name adds no event, and PlayAsync with no delay plays within Start, so two
    // events exist before a frame has run.
    ASSERT_EQ(mixer().events().size(), 2u);
    EXPECT_EQ(mixer().events()[0].kind, MixerEvent::Kind::PlayOneShot);
    // The first clip of a name wins: the short click, gone after 0.1 s.
    driver.RunSeconds(0.2);
    EXPECT_EQ(mixer().VoiceCount(sounds.source()->id()), 1u);

    mixer().ClearEvents();
    sounds.PlayDelayed("Click", 0.5f);
    // At 60 frames per second 29 frames are about 0.483 s, just short of the delay; the next step
    // reaches 0.5 s.
    driver.RunFrames(29);
    EXPECT_TRUE(PlayedClips().empty());
    driver.Step();
    EXPECT_THAT(PlayedClips(), ::testing::ElementsAre("Click"));
}

TEST_F(FrameworkAudioTest, MusicVolumeIsClampedAndZeroMutes) {
    auto& music = Ready(object.AddComponent<MusicController>());
    struct Case {
        float asked;
        float stored;
        bool muted;
    };
    // The last case follows two muted ones, so it also proves that a nonzero volume unmutes the
    // source again.
    for (Case c :
         {Case{1.5f, 1, false}, Case{0, 0, true}, Case{-2, 0, true}, Case{0.4f, 0.4f, false}}) {
        music.SetVolume(c.asked);
        EXPECT_EQ(music.GetVolume(), c.stored) << c.asked;
        EXPECT_EQ(music.source()->mute(), c.muted) << c.asked;
    }
}

TEST_F(FrameworkAudioTest, MusicFadesInAfterItsDelayAndStopsCountingWhenTheTrackEnds) {
    auto& music = Ready(object.AddComponent<MusicController>());
    music.shouldFadeIn = true;
    music.volume = 0.8f;
    music.Play("Nothing", true, 0);
    EXPECT_FALSE(music.isPlaying());

    music.Play("Theme", false, 0.25f);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_EQ(music.source()->volume(), 0.0f);
    // 14 frames are about 0.233 s of the 0.25 s delay: the controller already counts as playing
    // while its source is still silent.
    driver.RunFrames(14);
    EXPECT_TRUE(music.isPlaying());
    EXPECT_FALSE(music.source()->isPlaying());
    driver.Step();
    EXPECT_TRUE(music.source()->isPlaying());
    float faded = music.source()->volume();
    EXPECT_GT(faded, 0.0f);
    EXPECT_LT(faded, 0.8f);
    EXPECT_FLOAT_EQ(music.currentVolume(), faded);

    engine::ScopedLogCapture log;
    music.SetVolume(0.5f);
    // The text has to match the message built in SetVolume letter for letter.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Information, "Volumn 0.5"));
    EXPECT_EQ(music.source()->volume(), 0.5f);

    // Outlasts the unlooped 0.5 s theme, so an Update finds the source stopped and clears the
    // flag.
    driver.RunSeconds(0.6);
    EXPECT_FALSE(music.isPlaying());
}

}  // namespace
}  // namespace pawpair::framework
