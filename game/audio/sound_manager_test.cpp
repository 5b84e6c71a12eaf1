/*
 * Checks the sound catalogue from its JSON form to what reaches the mixer. The fixture builds a
 * world with a controller, registers a clip for each catalogue name and empties the mixer's
 * record, so a test sees only the events it causes. Tests then play a sound and read back the
 * event's kind, source, clip and gain. The refusal test needs none of this and converts JSON
 * directly.
 */
#include "game/audio/sound_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/audio/audio_test_support.h"
#include "game/framework/ui/ripple_button.h"

namespace pawpair {
namespace {

using engine::MixerEvent;

class SoundManagerTest : public ::testing::Test, protected testing::AudioWorld {
  protected:
    // The AudioWorld base is built before `sounds`, so the services are up when the catalogue is
    // loaded. A null catalogue only skips the clips here; tests that read its names assert on it
    // first.
    SoundManagerTest() : sounds{SoundManager::Instance()} {
        if (sounds != nullptr) {
            testing::RegisterCatalogueClips(*sounds);
        }
        // A volume other than 1 lets the gain checks show that the scale is multiplied by it and
        // does not replace it.
        controller->SetSfxVolume(0.5f);
        mixer().ClearEvents();
    }

    const SoundManager* sounds;
};

TEST(SoundManagerCatalogue, AFieldThatIsNotAClipNameIsRefusedByName) {
    nlohmann::json catalogue = nlohmann::json::object();
    for (const char* key :
         {"buttonClick", "touchDown", "touchUp", "explosion", "lose", "win", "prizeWheel", "bonus",
          "begin", "explosionEffect", "tick", "backgroundMusic", "backgroundMusic2"}) {
        catalogue[key] = std::string{"Sounds/"} + key;
    }
    struct Case {
        const char* key;
        nlohmann::json value;
        const char* message;
    };
    // The last expected text ends before the offending value, while the first two also pin how the
    // value is printed.
    const Case cases[] = {
        {"win", 1e39, "\"win\" must be a clip name, not 1e+39"},
        {"touchDown", nullptr, "\"touchDown\" must be a clip name, not null"},
        {"backgroundMusic2", {{"name", "x"}}, "\"backgroundMusic2\" must be a clip name"},
    };
    for (const Case& c : cases) {
        // Each case spoils a fresh copy, so the other twelve fields stay valid and the error can
        // only come from this one.
        nlohmann::json bad = catalogue;
        bad[c.key] = c.value;
        try {
            (void)bad.get<SoundManager>();
            // Reached only when the conversion did not throw.
            ADD_FAILURE() << c.key << " accepted";
        } catch (const nlohmann::json::exception& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr(c.message));
        }
    }
    // An absent field fails in the key lookup, hence out_of_range and not the error used for a
    // wrong type.
    catalogue.erase("bonus");
    EXPECT_THROW((void)catalogue.get<SoundManager>(), nlohmann::json::out_of_range);
}

TEST_F(SoundManagerTest, TheCatalogueNamesThirteenDistinctClips) {
    ASSERT_NE(sounds, nullptr);
    std::vector<std::string> names{
        sounds->buttonClick,     sounds->touchDown, sounds->touchUp,
        sounds->explosion,       sounds->lose,      sounds->win,
        sounds->prizeWheel,      sounds->bonus,     sounds->begin,
        sounds->explosionEffect, sounds->tick,      sounds->backgroundMusic,
        sounds->backgroundMusic2};
    // std::unique drops only neighbouring equals, so the names must be sorted first; getting the
    // end back means no two were the same.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::unique(names.begin(), names.end()), names.end());
    // A single empty name would still count as distinct, so it is ruled out separately.
    EXPECT_EQ(std::count(names.begin(), names.end(), ""), 0);
}

TEST_F(SoundManagerTest, EffectsPlayOnceOnTheEffectsSourceAtTheirVolumeScale) {
    ASSERT_NE(sounds, nullptr);
    struct Case {
        void (*play)();
        const std::string& clip;
        float scale;
    };
    const Case cases[] = {
        {&SoundManager::PlaySoundButtonClick, sounds->buttonClick, 1},
        {&SoundManager::PlayTouchDown, sounds->touchDown, 0.7f},
        {&SoundManager::PlayTouchUp, sounds->touchUp, 1},
        {&SoundManager::PlayWin, sounds->win, 1},
        {&SoundManager::PlayLose, sounds->lose, 1},
        {&SoundManager::PlayBegin, sounds->begin, 1},
        {&SoundManager::PlayPrizeWheel, sounds->prizeWheel, 1},
        {&SoundManager::PlayBonus, sounds->bonus, 1},
        {&SoundManager::PlayBoomExplosion, sounds->explosionEffect, 1},
        {&SoundManager::PlayExplosion, sounds->explosion, 1},
        {&SoundManager::PlayTick, sounds->tick, 1},
    };
    for (const Case& c : cases) {
        // Without this the events of earlier cases would pile up and the count of one would fail
        // from the second case on.
        mixer().ClearEvents();
        c.play();
        // A fatal check, because front() on an empty list is undefined.
        ASSERT_EQ(mixer().events().size(), 1u) << c.clip;
        const MixerEvent& played = mixer().events().front();
        EXPECT_EQ(played.kind, MixerEvent::Kind::PlayOneShot) << c.clip;
        EXPECT_EQ(played.source, controller->sfx->id()) << c.clip;
        EXPECT_EQ(played.clip, c.clip);
        // For a touch down this is 0.5 * 0.7 = 0.35; for the other sounds, 0.5.
        EXPECT_FLOAT_EQ(played.gain(), 0.5f * c.scale) << c.clip;
    }
}

TEST_F(SoundManagerTest, TheTracksReplaceEachOtherFromTheirBeginningAtTheMusicVolume) {
    ASSERT_NE(sounds, nullptr);
    controller->SetMusicVolume(0.3f);
    // Forgets anything the volume change may have sent, leaving just the two starts to be counted.
    mixer().ClearEvents();
    SoundManager::PlayBackground();
    SoundManager::PlayBackground2();

    ASSERT_EQ(mixer().events().size(), 2u);
    for (const MixerEvent& event : mixer().events()) {
        EXPECT_EQ(event.kind, MixerEvent::Kind::Play);
        EXPECT_EQ(event.source, controller->music->id());
        EXPECT_FLOAT_EQ(event.gain(), 0.3f);
    }
    EXPECT_EQ(mixer().events()[1].clip, sounds->backgroundMusic2);
    EXPECT_EQ(controller->music->clip()->name(), sounds->backgroundMusic2);
    // Two tracks were started but one voice may remain: the second start has to replace the first,
    // not sound over it.
    EXPECT_EQ(mixer().VoiceCount(controller->music->id()), 1u);
}

TEST_F(SoundManagerTest, WithoutAControllerNothingPlaysAndTheReasonIsLogged) {
    engine::Destroy(controller->gameObject());
    // The frame lets the destruction finish, so that the lookup finds no controller and Find takes
    // its warning branch.
    driver.Step();
    mixer().ClearEvents();
    engine::ScopedLogCapture log;
    SoundManager::PlayWin();
    EXPECT_TRUE(mixer().events().empty());
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning,
                     "SoundManager::PlayEffect : no SoundController to play " + sounds->win));
}

TEST_F(SoundManagerTest, ARippleButtonClicksWithTheCatalogueSoundOnceTheControllerIsAwake) {
    ASSERT_NE(sounds, nullptr);
    engine::GameObject& canvas = driver.world().CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& object = canvas.CreateChild("Button");
    object.AddComponent<engine::RectTransform>().SetSizeDelta({300, 120});
    object.AddComponent<engine::Image>();
    object.AddComponent<framework::RippleButton>();
    // Gives the new objects a frame before input arrives; the record is then cleared so that only
    // the click is counted.
    driver.Step();
    mixer().ClearEvents();

    auto& input = driver.world().Service<engine::Input>();
    // Press and release hit the same point, which has to lie on the button, with a frame between
    // them so that each is handled by itself.
    input.InjectPointer(engine::PointerPhase::Down, {540, 960});
    driver.Step();
    input.InjectPointer(engine::PointerPhase::Up, {540, 960});
    driver.Step();

    // Exactly one event for the whole press and release: a sound on both would make two.
    ASSERT_EQ(mixer().events().size(), 1u);
    EXPECT_EQ(mixer().events().front().kind, MixerEvent::Kind::PlayOneShot);
    EXPECT_EQ(mixer().events().front().clip, sounds->buttonClick);
}

}  // namespace
}  // namespace pawpair
