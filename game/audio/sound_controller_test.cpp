/*
 * Checks the stored audio switches from the setter through to the sources' mutes, against a world
 * with a real controller. SwitchEvents listens beside the controller and records what is
 * dispatched, so a test can compare the store, the mutes and the events after one call. The last
 * test adds a second controller and steps the world to see which of the two remains.
 */
#include "game/audio/sound_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "game/audio/audio_test_support.h"
#include "game/common/prefs_store.h"
#include "game/framework/event_dispatcher.h"

namespace pawpair {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// What the switches announced, in order.
struct SwitchEvents {
    // The dispatcher is given this object's address, so the destructor has to take both listeners
    // off again before the recorder goes out of scope.
    SwitchEvents() {
        for (EventType type : {EventType::SFX_CHANGE, EventType::SOUND_CHANGE}) {
            framework::EventDispatcher::Instance().AddListener(type, this, &SwitchEvents::On, 0);
        }
    }
    ~SwitchEvents() {
        for (EventType type : {EventType::SFX_CHANGE, EventType::SOUND_CHANGE}) {
            framework::EventDispatcher::Instance().RemoveListener(type, this, &SwitchEvents::On);
        }
    }
    void On(EventType type, const std::any& data) {
        // any_cast throws if the event carries anything but a bool, so this also checks the type
        // of the payload.
        seen.emplace_back(type, std::any_cast<bool>(data));
    }
    std::vector<std::pair<EventType, bool>> seen;
};

class SoundSwitchTest : public ::testing::Test, protected testing::AudioWorld {};

TEST_F(SoundSwitchTest, OnAFirstRunBothSwitchesAreOnAndNothingIsMuted) {
    EXPECT_TRUE(SoundController::SoundEnable());
    EXPECT_TRUE(SoundController::SfxEnable());
    EXPECT_FALSE(controller->music->mute());
    EXPECT_FALSE(controller->sfx->mute());
    EXPECT_EQ(SoundController::Instance(), controller);
}

TEST_F(SoundSwitchTest, EachSwitchIsStoredAnnouncedAndMutesOnlyItsOwnSource) {
    struct Case {
        const char* key;
        void (*set)(bool);
        EventType event;
        bool musicMuted;
        bool sfxMuted;
    };
    for (Case c :
         {Case{"sfxmode", &SoundController::SetSfxEnable, EventType::SFX_CHANGE, false, true},
          Case{"soundmode", &SoundController::SetSoundEnable, EventType::SOUND_CHANGE, true,
               false}}) {
        // A new recorder for each case, so seen holds just the two events of that case. Each case
        // ends with its switch on again, which leaves the next one a clean start.
        SwitchEvents events;
        c.set(false);
        // The default of -1 tells a switch that was never stored from one stored as off, which
        // reads 0.
        EXPECT_EQ(PrefsStore::GetInt(c.key, -1), 0) << c.key;
        EXPECT_EQ(controller->music->mute(), c.musicMuted) << c.key;
        EXPECT_EQ(controller->sfx->mute(), c.sfxMuted) << c.key;

        c.set(true);
        EXPECT_EQ(PrefsStore::GetInt(c.key, -1), 1) << c.key;
        EXPECT_FALSE(controller->music->mute()) << c.key;
        EXPECT_FALSE(controller->sfx->mute()) << c.key;
        EXPECT_THAT(events.seen, ElementsAre(Pair(c.event, false), Pair(c.event, true)));
    }
}

TEST_F(SoundSwitchTest, ALaterControllerAppliesTheStoredSwitchesAndDestroysItself) {
    SoundController::SetSoundEnable(false);
    // A weak reference, because the duplicate is destroyed during the test and the reference must
    // then read as null.
    engine::WeakRef<SoundController> duplicate = &AddController();
    // Holds before any step: the duplicate applies the stored switches while it is being added,
    // and its destruction waits for the step below.
    EXPECT_TRUE(duplicate->music->mute());
    EXPECT_FALSE(duplicate->sfx->mute());

    driver.Step();
    EXPECT_FALSE(duplicate);
    EXPECT_EQ(SoundController::Instance(), controller);
    // The surviving controller's root is found in the persistent scene, not in the active one it
    // was added to.
    EXPECT_EQ(&controller->gameObject().root(),
              driver.world().persistentScene().FindRoot("SoundController"));
}

}  // namespace
}  // namespace pawpair
