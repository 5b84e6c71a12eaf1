/*
 * Plays the wheel from the button through the video, the turn and the payout to the cooldown, in a
 * world that the tests step frame by frame. The fixture installs a scripted video and recorders
 * for events and sounds, and ties the wall clock to the frames, 60 to the second. Most tests open
 * the wheel with Open on prizes of their own, start it with SpinWithVideo and then count frames or
 * read the store. Payouts are seen in Settings, the pets and the prize text, and the end of a spin
 * in WHEEL_DONE and the frame stack.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/recording_mixer.h"
#include "engine/core/log.h"
#include "engine/core/random_streams.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/resources/resources.h"
#include "engine/sdk/ads/rewarded_video_sdk.h"
#include "engine/sdk/analytics/analytics_sdk.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/audio/audio_test_support.h"
#include "game/audio/sound_controller.h"
#include "game/audio/sound_manager.h"
#include "game/common/game_services_test_support.h"
#include "game/common/prefs_store.h"
#include "game/flow/settings.h"
#include "game/framework/event_dispatcher.h"
#include "game/framework/resources/content_folder_test_support.h"
#include "game/framework/ui/stack_ui.h"
#include "game/meta/pets/pet_resource.h"
#include "game/meta/wheel/spiner_controller.h"
#include "game/meta/wheel/wheel_button.h"
#include "game/meta/wheel/wheel_prize.h"
#include "game/meta/wheel/wheel_ui.h"
#include "game/presentation/popups/yes_no_popup.h"
#include "game/presentation/popups/yes_no_popup_test_support.h"
#include "game/services/ads/ads_center.h"
#include "game/services/ads/ads_test_support.h"
#include "game/services/ads/scripted_video_test_support.h"

namespace pawpair {
namespace {

using testing::ScriptedVideo;

using ::testing::ElementsAre;

// Ends in WheelButton::WHEEL_COUNT_DOWN and must match the key TimeCountDown writes, since the
// test reads the store directly.
constexpr const char* kCooldownKey = "FIRST_DAY_CDWHEEL_COUNT_DOWN";

// Keeps the names in the order they arrive and ignores the parameters.
struct CustomEvents final : engine::AnalyticsService {
    void CustomEvent(const std::string& name, const engine::EventParameters&) override {
        names.push_back(name);
    }
    std::vector<std::string> names;
};

// Counts one event of the world's dispatcher.
struct EventCounter final : engine::Component {
    // The count does not tell events apart, so each event type under test gets a counter of its
    // own.
    void Listen(EventType type) {
        framework::EventDispatcher::Instance().AddListener(type, this, &EventCounter::Heard, 0);
    }
    void Heard(EventType, const std::any&) { ++count; }
    int count = 0;
};

// The wheel's frame with the parts the wheel changes: eight segments, each showing its amount.
void RegisterTestWheelUI() {
    // The callback builds the frame's whole object tree and returns its root. Wheel, disc,
    // segments and texts are linked by hand here, so a part that the wheel's code starts to use
    // has to be added here too.
    engine::Resources::RegisterTemplate("WheelUI/WheelUI", [] {
        auto root = engine::GameObject::Create("WheelUI");
        auto& frame = root->AddComponent<WheelUI>();
        auto& wheel = root->CreateChild("Wheel").AddComponent<SpinerController>();
        frame.spinerController = wheel;
        engine::GameObject& disc = wheel.gameObject().CreateChild("Disc");
        wheel.main = disc;
        for (int i = 0; i < kWheelSegments; ++i) {
            engine::GameObject& segment = disc.CreateChild("Segment" + std::to_string(i));
            auto& item = segment.AddComponent<SpinerItem>();
            engine::GameObject& main = segment.CreateChild("Main");
            item.main = main;
            item.value = main.CreateChild("Value").AddComponent<engine::Text>();
            item.done = segment.CreateChild("Done");
            wheel.spinerItems.emplace_back(item);
        }
        wheel.button =
            wheel.gameObject().CreateChild("SpinButton").AddComponent<framework::RippleButton>();
        wheel.prizeText = wheel.gameObject().CreateChild("PrizeText").AddComponent<engine::Text>();
        return root;
    });
}

// Eight prizes of 45 degrees each, from the pointer clockwise.
SpinerBonusGroup GroupOf(const std::vector<std::shared_ptr<SpinerBonus>>& prizes) {
    SpinerBonusGroup group;
    for (size_t i = 0; i < prizes.size(); ++i) {
        // The first prize gets -1 to -45, the eighth -316 to -360. The cast comes before the minus
        // sign, because negating an unsigned size_t would wrap round. The angles are written into
        // the caller's prizes, which the group shares.
        prizes[i]->angleMin = -static_cast<int32_t>(45 * i + 1);
        prizes[i]->angleMax = -static_cast<int32_t>(45 * (i + 1));
        group.spinerBonus.push_back(prizes[i]);
    }
    return group;
}

// The amounts run from 10 to 80, so a payout tells which segment won.
SpinerBonusGroup Coins() {
    std::vector<std::shared_ptr<SpinerBonus>> prizes;
    for (int i = 1; i <= kWheelSegments; ++i) {
        auto coins = std::make_shared<CoinBonus>();
        coins->value = 10 * i;
        prizes.push_back(coins);
    }
    return GroupOf(prizes);
}

// Pet prizes on all segments make the outcome independent of the angle drawn.
SpinerBonusGroup Pets() {
    std::vector<std::shared_ptr<SpinerBonus>> prizes;
    for (int i = 0; i < kWheelSegments; ++i) {
        prizes.push_back(std::make_shared<PetBonus>());
    }
    return GroupOf(prizes);
}

// The home screen's wheel button and a frame stack, the video SDK and AdsCenter, in a world
// whose wall clock runs with its frames.
class WheelTest : public ::testing::Test {
  protected:
    WheelTest() {
        // A fixed seed makes the spins of each test repeatable.
        streams().Seed(20);
        // The popup and wheel templates are registered before a test can open either.
        testing::RegisterTestYesNoPopup();
        RegisterTestWheelUI();
        engine::World& world = services.world();
        auto ads = engine::GameObject::Create("AdsCenter");
        ads->AddComponent<AdsCenter>();
        world.activeScene().AddRoot(std::move(ads));
        stack = &world.CreateObject("StackUI").AddComponent<framework::StackUI>();
        if (const SoundManager* sounds = SoundManager::Instance()) {
            testing::RegisterCatalogueClips(*sounds);
        }
        auto sound = engine::GameObject::Create("SoundController");
        auto& controller = sound->AddComponent<SoundController>();
        controller.sfx = sound->CreateChild("Sfx").AddComponent<engine::AudioSource>();
        world.activeScene().AddRoot(std::move(sound));
        auto& counters = world.CreateObject("Counters");
        wheelDone = &counters.AddComponent<EventCounter>();
        wheelDone->Listen(EventType::WHEEL_DONE);
        petChanged = &counters.AddComponent<EventCounter>();
        petChanged->Listen(EventType::PET_CHANGED);
        const int64_t start = services.platform.now.utcTicks;
        // Recomputes the wall clock from the start instant in each frame, so 60 frames move it by
        // one second. MoveClock's shift is added on top, which lets a test skip minutes without
        // stepping through them.
        world.AddSystem(engine::FramePhase::Input, [this, start, &world] {
            services.platform.now.utcTicks =
                start + clockShift_ +
                static_cast<int64_t>(world.clock().unscaledTime * engine::kTicksPerSecond);
        });
        services.driver.Step();
    }

    WheelButton& AddButton() {
        engine::GameObject& object = services.world().CreateObject("WheelButton");
        auto& button = object.AddComponent<WheelButton>();
        button.rippleButton = object.AddComponent<framework::RippleButton>();
        button.image = object.CreateChild("Icon").AddComponent<engine::Image>();
        button.timeText = object.CreateChild("WheelTimeText").AddComponent<engine::Text>();
        // The references above have to be set before this step, in which the button's Start and
        // its first label update use them.
        services.driver.Step();
        return button;
    }
    // A hidden text gives nullopt, which differs from a visible text that is empty.
    static std::optional<std::string> Shown(const engine::Text& text) {
        if (!text.gameObject().activeInHierarchy()) {
            return std::nullopt;
        }
        return text.text();
    }
    static std::optional<std::string> Label(const WheelButton& button) {
        return Shown(*button.timeText);
    }
    static bool Greyed(const WheelButton& button) {
        // Comparing for equality works here because SetAvailable writes exactly 0 or 1.
        return button.image->material().GetFloat(engine::Material::kIntensity) == 1;
    }
    // Opens the wheel on `group`.
    SpinerController& Open(const SpinerBonusGroup& group) {
        WheelUI* frame = stack->Show<WheelUI>();
        EXPECT_NE(frame, nullptr);
        services.driver.Step();
        SpinerController& wheel = *frame->spinerController;
        // The test's own group goes in after the frame's first step, and Initialize then sets the
        // wheel up with it.
        wheel.spinerBonusGroup = group;
        wheel.Initialize();
        return wheel;
    }
    // Presses Spin and watches the video to the end; the wheel turns from the next frame.
    void SpinWithVideo(SpinerController& wheel) {
        wheel.Run();
        // Expects exactly one video, so a test that spins twice has to set `shows` back to 0. A
        // failed assertion leaves only this helper; the calling test goes on.
        ASSERT_EQ(video.shows, 1);
        video.End(true);
        int frames = 0;
        // Steps at most five frames, so a wheel that does not start fails the assertion below
        // instead of looping forever.
        while (!wheel.running && frames++ < 5) {
            services.driver.Step();
        }
        ASSERT_TRUE(wheel.running);
    }
    void MoveClock(double seconds) {
        // The wall clock itself changes in the next frame's Input phase, so a test has to step
        // once before it sees the new time.
        clockShift_ += static_cast<int64_t>(seconds * engine::kTicksPerSecond);
    }
    // The clips played so far.
    std::vector<std::string> Played() {
        std::vector<std::string> clips;
        // The cast to a reference throws if the world has another kind of mixer, so a wrong setup
        // cannot pass for silence.
        auto& mixer = dynamic_cast<engine::RecordingMixer&>(
            services.world().Service<engine::AudioOutput>().mixer());
        for (const engine::MixerEvent& event : mixer.events()) {
            clips.push_back(event.clip);
        }
        return clips;
    }
    int32_t WonCoins(const SpinerController& wheel) const { return wheel.spinerBonus->Value(); }
    engine::RandomStreams& streams() { return services.world().Service<engine::RandomStreams>(); }
    // Opens the wheel on the coin prizes, spins it with a video and waits until its frame has
    // closed: the angle drawn and the coins it paid.
    std::pair<int32_t, int32_t> SpinToTheEnd() {
        // Puts the video back to loaded and its count to zero, so that the helper can run twice in
        // one test.
        video.loaded = true;
        video.shows = 0;
        SpinerController& wheel = Open(Coins());
        SpinWithVideo(wheel);
        // Read while the wheel is still open, since its frame closes during the frames below. A
        // missing draw becomes 0, which is no spin angle and so cannot match an expected one.
        const std::pair<int32_t, int32_t> drawn{wheel.drawnAngle().value_or(0), WonCoins(wheel)};
        // The turn takes 300 frames and the pause before closing 60; the last one is a margin.
        services.driver.RunFrames(361);
        EXPECT_EQ(stack->FrameCount(), 0u);
        return drawn;
    }

    // Declared first, because the members below install their services into it.
    testing::TestGameServices services;
    ScriptedVideo& video = services.runServices().Install(std::make_unique<ScriptedVideo>());
    CustomEvents& events = services.runServices().Install(std::make_unique<CustomEvents>());
    testing::RecordedEvents& reports =
        services.runServices().Install(std::make_unique<testing::RecordedEvents>());
    framework::StackUI* stack = nullptr;
    EventCounter* wheelDone = nullptr;
    EventCounter* petChanged = nullptr;

  private:
    // Ticks added by MoveClock on top of the time the frames have taken.
    int64_t clockShift_ = 0;
};

TEST_F(WheelTest, ASpinPaysFiveSecondsAfterTheVideoThenClosesAndLocksTheButtonForTenMinutes) {
    WheelButton& button = AddButton();
    EXPECT_TRUE(button.clickable());
    EXPECT_FALSE(Greyed(button));
    EXPECT_EQ(Label(button), "Spin");

    SpinerController& wheel = Open(Coins());
    // The prize text stays hidden until the payout, so that it cannot give the result away during
    // the turn.
    EXPECT_EQ(Shown(*wheel.prizeText), std::nullopt);
    const int32_t coins = Settings::Coin();
    SpinWithVideo(wheel);
    // The Spin button is hidden while the wheel turns.
    EXPECT_FALSE(wheel.button->gameObject().activeSelf());
    EXPECT_THAT(events.names, ElementsAre("Watch_Video_Wheel"));
    EXPECT_TRUE(reports.events.empty()) << "the wheel's video goes without the video reports";
    const SoundManager& sounds = *SoundManager::Instance();
    EXPECT_THAT(Played(), ElementsAre(sounds.prizeWheel));
    // Kept until it is granted.
    EXPECT_TRUE(PrefsStore::HasKey(WheelPrize::kPendingKey));

    int frames = 0;
    // Runs until the coins arrive. The limit of 400 lets a wheel that does not pay fail on the
    // frame count below instead of hanging the test.
    while (Settings::Coin() == coins && frames < 400) {
        EXPECT_EQ(Shown(*wheel.prizeText), std::nullopt) << frames;
        services.driver.Step();
        ++frames;
        if (frames == 120) {
            stack->Current()->OnCloseButtonClicked();  // ignored while it turns
        }
    }
    // 300 frames at 60 to the second are the five seconds of the turn. It also shows that the
    // close click at frame 120 neither stopped nor shortened it.
    EXPECT_EQ(frames, 300);
    EXPECT_EQ(Settings::Coin(), coins + WonCoins(wheel));
    EXPECT_EQ(Shown(*wheel.prizeText), "+" + std::to_string(WonCoins(wheel)) + " coins");
    EXPECT_THAT(Played(), ElementsAre(sounds.prizeWheel, sounds.bonus));
    const float turned = wheel.main->transform().localEulerAngles().z;
    // The wheel makes whole turns on its way, so the two angles may differ by multiples of 360.
    // The remainder brings the difference into -180 to 180, where 359.99 counts as close to 0.
    EXPECT_NEAR(std::remainder(turned - SpinerController::TargetRotation(*wheel.drawnAngle()), 360),
                0, 1e-2);
    EXPECT_FALSE(PrefsStore::HasKey(WheelPrize::kPendingKey));
    const auto collected = std::find_if(wheel.spinerItems.begin(), wheel.spinerItems.end(),
                                        [&](const auto& item) { return item->done->activeSelf(); });
    ASSERT_NE(collected, wheel.spinerItems.end());
    // The segment marked as done must carry the very prize that was paid, not just an equal
    // amount.
    EXPECT_EQ((*collected)->spinerBonus, wheel.spinerBonus);
    // The coins are already paid, but the frame stays open for another second to show the prize.
    EXPECT_EQ(stack->FrameCount(), 1u);
    EXPECT_EQ(wheelDone->count, 0);

    // 59 frames and then one more pin the end of the pause to exactly 60 frames after the payout.
    services.driver.RunFrames(59);
    EXPECT_EQ(wheelDone->count, 0);
    // Grant has already started a cooldown at this point. Its stored start is kept here to compare
    // with the one written at WHEEL_DONE.
    const std::string grantedAt = services.store->GetString(kCooldownKey);
    services.driver.Step();
    EXPECT_EQ(wheelDone->count, 1);
    EXPECT_EQ(stack->FrameCount(), 0u);
    // The cooldown starts again at WHEEL_DONE, and the button shows it at once.
    EXPECT_NE(services.store->GetString(kCooldownKey), grantedAt);
    EXPECT_FALSE(button.clickable());
    EXPECT_TRUE(Greyed(button));
    EXPECT_EQ(Label(button), "10:00");
    services.driver.RunFrames(60);
    EXPECT_EQ(Label(button), "9:59");
    services.driver.RunFrames(60);
    EXPECT_EQ(Label(button), "9:58");

    // About two seconds of the 600 have passed. Skipping 597 leaves one, which the 60 frames below
    // use up, so the button's routine is seen unlocking it.
    MoveClock(597);
    services.driver.RunFrames(60);
    EXPECT_TRUE(button.clickable());
    EXPECT_FALSE(Greyed(button));
    EXPECT_EQ(Label(button), "Spin");
    // The end of the cooldown must not send WHEEL_DONE again, as that would start another one.
    EXPECT_EQ(wheelDone->count, 1);
}

// The wheel draws from the world's rules stream: a seed pins its angles and prizes, and what only
// looks random (a burst of sparks between two spins) does not move them.
TEST_F(WheelTest, TheSeedPinsTheSpinsWhateverLooksRandomBetweenThem) {
    using Spin = std::pair<int32_t, int32_t>;
    auto twoSpins = [this](bool sparksBetween) {
        // Both runs start from the same seed, so a difference between them can come only from the
        // sparks.
        streams().Seed(20);
        std::vector<Spin> spins{SpinToTheEnd()};
        if (sparksBetween) {
            auto& sparks =
                services.world().CreateObject("Sparks").AddComponent<engine::ParticleSystem>();
            sparks.Play();
            // Ten frames let the particle system run before the second spin.
            services.driver.RunFrames(10);
        }
        spins.push_back(SpinToTheEnd());
        return spins;
    };
    const std::vector<Spin> quiet = twoSpins(false);
    EXPECT_EQ(twoSpins(true), quiet);
    // Seed 20's spins on every platform: -26 degrees is the first segment (10 coins), -103 the
    // third (30).
    EXPECT_THAT(quiet, ElementsAre(Spin{-26, 10}, Spin{-103, 30}));
}

// The reward comes as the video's countdown ends, while the video is still on the screen: the
// prize is kept then, and the turn waits for the player to close the video.
TEST_F(WheelTest, TheWheelTurnsOnlyOnceTheVideoHasClosed) {
    SpinerController& wheel = Open(Coins());
    const int32_t coins = Settings::Coin();
    wheel.Run();
    video.Reward();
    // Two seconds with the reward given and the video still open: the prize is stored and the
    // event sent, but the wheel has not moved and no clip has played.
    services.driver.RunFrames(120);
    EXPECT_TRUE(PrefsStore::HasKey(WheelPrize::kPendingKey));
    EXPECT_THAT(events.names, ElementsAre("Watch_Video_Wheel"));
    EXPECT_EQ(wheel.main->transform().localEulerAngles().z, 0);
    EXPECT_THAT(Played(), ::testing::IsEmpty());

    video.Close();
    int frames = 0;
    while (Settings::Coin() == coins && frames < 400) {
        services.driver.Step();
        ++frames;
    }
    // The close is heard in the next frame, and the five seconds of the turn start in the one
    // after.
    EXPECT_EQ(frames, 302);
    EXPECT_THAT(Played(),
                ElementsAre(SoundManager::Instance()->prizeWheel, SoundManager::Instance()->bonus));
}

TEST_F(WheelTest, TheCooldownGoesOnAcrossARestartOfTheButton) {
    // Stands for a cooldown begun in an earlier session. Only the stored start matters to the
    // buttons created below.
    TimeCountDown{WheelButton::WHEEL_COUNT_DOWN, 600, true}.Reset();
    // 60 of the 600 seconds are gone, so the label has to read 9:00.
    MoveClock(60);
    WheelButton& first = AddButton();
    EXPECT_EQ(Label(first), "9:00");
    EXPECT_FALSE(first.clickable());
    engine::Destroy(first.gameObject());
    // Together with the first 60 this makes 600 seconds, so the second button finds the cooldown
    // over.
    MoveClock(540);
    WheelButton& second = AddButton();
    EXPECT_TRUE(second.clickable());
    EXPECT_EQ(Label(second), "Spin");
}

TEST_F(WheelTest, WithNoPrizeGroupToShowTheButtonStaysGreyAndLocked) {
    // The first catalogue can be read, but its only group has 0 prizes for 8 segments and is
    // refused, so no group is left.
    for (const char* catalogue : {R"({"spinerBonusGroups": [{"spinerBonus": []}]})", ""}) {
        SCOPED_TRACE(catalogue);
        framework::testing::ContentFolder content{"wheel-groups"};
        // When no file is written the catalogue is missing, which has to lead to the same locked
        // button.
        if (*catalogue != '\0') {
            content.Write("SpinerResource.json", catalogue);
        }
        engine::ScopedLogCapture log;
        WheelButton& button = AddButton();
        EXPECT_FALSE(button.clickable());
        EXPECT_TRUE(Greyed(button));
        EXPECT_EQ(Label(button), std::nullopt);
        // A refused group and a missing catalogue are both reported under this origin, so one
        // prefix serves both.
        EXPECT_TRUE(std::any_of(log.Lines().begin(), log.Lines().end(), [](const auto& line) {
            return line.level == engine::LogLevel::Error &&
                   line.message.starts_with("SpinerResource::Instance");
        }));
        engine::Destroy(button.gameObject());
        services.driver.Step();
    }
}

TEST_F(WheelTest, WithoutAVideoTheWheelOnlySaysSo) {
    video.fill = false;
    video.loaded = false;
    SpinerController& wheel = Open(Coins());
    const int32_t coins = Settings::Coin();
    wheel.Run();
    // The message is expected on top of the wheel's frame as soon as Run returns, with no step in
    // between.
    const auto* popup = dynamic_cast<const YesNoPopup*>(stack->Current());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->title->text(), "Ads not load!");
    EXPECT_EQ(popup->yesText->text(), "Yes");
    EXPECT_FALSE(popup->buttonNo->gameObject().activeSelf());
    // Longer than the 360 frames of a full spin with its pause, so a spin or payout that started
    // late would show.
    services.driver.RunFrames(400);
    EXPECT_EQ(video.shows, 0);
    EXPECT_FALSE(wheel.running);
    EXPECT_EQ(Settings::Coin(), coins);
    EXPECT_TRUE(events.names.empty());
    // No prize may be left in the store, or the next start of the button would pay for a video
    // nobody watched.
    EXPECT_FALSE(PrefsStore::HasKey(WheelPrize::kPendingKey));
}

TEST_F(WheelTest, APetPrizeOwnsAndUsesTheOneLockedPetBeyondTheShopsLimit) {
    PetResource& pets = PetResource::Instance();
    // At least six pets, so five or more are owned even with one still locked.
    ASSERT_GT(pets.petDatas.size(), 5u);
    // The order matters: the first round wins the locked pet, and the second needs them all owned.
    for (const bool oneLocked : {true, false}) {
        SCOPED_TRACE(oneLocked ? "one pet locked" : "every pet owned");
        for (size_t i = 0; i < pets.petDatas.size(); ++i) {
            // Leaves out only the pet at index 3, and only in the first round.
            if (!(oneLocked && i == 3)) {
                pets.petDatas[i].Unlock(true);
            }
        }
        // Cleared after the unlocks above, so that only what the spin itself sends is counted.
        petChanged->count = 0;
        const int32_t coins = Settings::Coin();
        video.loaded = true;
        video.shows = 0;
        SpinerController& wheel = Open(Pets());
        SpinWithVideo(wheel);
        services.driver.RunFrames(300);
        EXPECT_EQ(Shown(*wheel.prizeText),
                  oneLocked ? "New pet: " + pets.petDatas[3].Name : "Every pet is yours");
        EXPECT_TRUE(pets.petDatas[3].Unlocked());
        EXPECT_TRUE(pets.petDatas[3].Used());
        // A won pet is announced once; with none left to win, nothing has changed and no event
        // goes out.
        EXPECT_EQ(petChanged->count, oneLocked ? 1 : 0);
        // With every pet owned, the prize is not turned into coins instead.
        EXPECT_EQ(Settings::Coin(), coins);
        services.driver.RunFrames(61);
        EXPECT_EQ(stack->FrameCount(), 0u);
    }
    // The won pet is in use alongside the others and has not replaced them.
    EXPECT_EQ(pets.GetPetUsedDatas().size(), pets.petDatas.size());
}

// A spin cut short (the game killed, the scene left) pays at the next home screen, which starts
// the cooldown then.
TEST_F(WheelTest, APrizeLeftByASpinCutShortIsGrantedWhenTheButtonNextStarts) {
    SpinerController& wheel = Open(Coins());
    const int32_t coins = Settings::Coin();
    SpinWithVideo(wheel);
    // Two of the turn's five seconds, so the prize is drawn and stored but not yet paid.
    services.driver.RunFrames(120);
    // Read now, because the wheel goes away with its frame.
    const int32_t prize = WonCoins(wheel);
    stack->DismissAllFrames();
    // Enough frames to have finished the turn, so the unchanged coins show that the dismissed
    // wheel does not pay in the background.
    services.driver.RunFrames(300);
    EXPECT_EQ(Settings::Coin(), coins);
    EXPECT_EQ(wheelDone->count, 0);

    // An hour is longer than the cooldown. If the cooldown counted from the spin it would be over;
    // the full 10:00 below shows that it starts with the grant.
    MoveClock(3600);
    WheelButton& button = AddButton();
    EXPECT_EQ(Settings::Coin(), coins + prize);
    EXPECT_FALSE(PrefsStore::HasKey(WheelPrize::kPendingKey));
    EXPECT_FALSE(button.clickable());
    EXPECT_EQ(Label(button), "10:00");

    // Granted once only.
    engine::Destroy(button.gameObject());
    // The pending key is gone after the first grant, so a second button finds nothing to pay.
    AddButton();
    EXPECT_EQ(Settings::Coin(), coins + prize);

    // A kept prize that does not read back is dropped with an error.
    PrefsStore::SetString(WheelPrize::kPendingKey, "CoinBonus lots");
    // The text has the coin prefix but no number after it, so no prize can be rebuilt from it.
    EXPECT_FALSE(WheelPrize::GrantKept());
    EXPECT_FALSE(PrefsStore::HasKey(WheelPrize::kPendingKey));
    EXPECT_EQ(Settings::Coin(), coins + prize);
}

}  // namespace
}  // namespace pawpair
