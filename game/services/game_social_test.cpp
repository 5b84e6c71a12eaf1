/*
 * Checks when GameSocial starts and activates the social SDK, and what it logs. DeferredSocial
 * stands in for the SDK and records its calls in order; its start ends only when a test calls
 * FinishInitializing, which leaves time to destroy the component in between. The last test covers
 * IOSATT with the same kind of log capture.
 */
#include "game/services/game_social.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/sdk/social/social_sdk.h"
#include "engine/services/run_services.h"
#include "game/common/game_services_test_support.h"
#include "game/services/iosatt.h"

namespace pawpair {
namespace {

// A social SDK that starts when the test says so, as a real one does on its own time.
class DeferredSocial final : public engine::SocialSdk {
  public:
    bool IsInitialized() const override { return initialized; }
    // Only keeps the callback: IsInitialized stays false until FinishInitializing runs. A second
    // call would replace the first callback.
    void Initialize(std::function<void()> onInitialized) override {
        calls.push_back("initialize");
        pending = std::move(onInitialized);
    }
    void ActivateApp() override {
        if (failing) {
            throw std::runtime_error{"no session"};
        }
        calls.push_back("activate");
    }
    // Needs an Initialize call before it, as calling an empty std::function throws. The flag is
    // set first, so the callback already sees a running SDK, and the callback is moved to a local
    // so that it does not depend on the member while it runs.
    void FinishInitializing() {
        initialized = true;
        std::function<void()> callback = std::move(pending);
        callback();
    }

    bool initialized = false;
    bool failing = false;
    std::function<void()> pending;
    std::vector<std::string> calls;
};

class GameSocialTest : public ::testing::Test {
  protected:
    testing::TestGameServices services_;
    // Declared after services_ because members are initialised in that order and this one installs
    // into it. The services own the object.
    DeferredSocial& social_ = services_.runServices().Install(std::make_unique<DeferredSocial>());
};

TEST_F(GameSocialTest, StartsTheSdkThenActivatesWhenItIsReadyEvenIfTheComponentIsGone) {
    engine::ScopedLogCapture log;
    engine::GameObject& object = services_.world().CreateObject("Social");
    object.AddComponent<GameSocial>();
    EXPECT_EQ(social_.calls, (std::vector<std::string>{"initialize"}));

    // The component goes away while the SDK is still starting, so the activation that follows must
    // come from the callback and the SDK alone.
    services_.world().Destroy(object);
    services_.driver.Step();
    social_.FinishInitializing();
    EXPECT_EQ(social_.calls, (std::vector<std::string>{"initialize", "activate"}));
    EXPECT_EQ(log.Lines(),
              (std::vector<engine::LogLine>{
                  {engine::LogLevel::Information, "GameSocial::Awake : social SDK initialised"}}));
}

TEST_F(GameSocialTest, ARunningSdkIsActivatedAtOnceAndOnEachReturnFromTheBackground) {
    social_.initialized = true;
    services_.world().CreateObject("Social").AddComponent<GameSocial>();
    EXPECT_EQ(social_.calls, (std::vector<std::string>{"activate"}));

    services_.driver.Pause();
    // Going to the background adds no call; only the return does.
    EXPECT_EQ(social_.calls.size(), 1u);
    services_.driver.Resume();
    EXPECT_EQ(social_.calls, (std::vector<std::string>{"activate", "activate"}));
}

TEST_F(GameSocialTest, AFailingSdkIsLoggedAndTheGameGoesOn) {
    social_.initialized = true;
    social_.failing = true;
    engine::ScopedLogCapture log;
    services_.world().CreateObject("Social").AddComponent<GameSocial>();
    // The exception was caught inside Awake, so the object exists and a frame still runs.
    services_.driver.Step();
    EXPECT_EQ(
        log.Lines(),
        (std::vector<engine::LogLine>{{engine::LogLevel::Warning,
                                       "GameSocial::Awake : the social SDK failed (no session)"}}));
}

// With no SDK to be found, activation returns before it logs anything, on creation as well as on
// resume.
TEST(GameSocialWithoutSdk, DoesNothing) {
    testing::TestGameServices services;
    engine::ScopedLogCapture log;
    services.world().CreateObject("Social").AddComponent<GameSocial>();
    services.driver.Pause();
    services.driver.Resume();
    services.driver.Step();
    EXPECT_TRUE(log.Lines().empty());
}

TEST(IOSATT, SaysAtSceneStartThatTheStatusIsNotQueried) {
    testing::TestGameServices services;
    engine::ScopedLogCapture log;
    services.world().CreateObject("Tracking").AddComponent<IOSATT>();
    // Nothing is logged on creation: the line comes from Start, which the first frame runs, and
    // not from Awake.
    EXPECT_TRUE(log.Lines().empty());
    services.driver.Step();
    EXPECT_EQ(log.Lines(),
              (std::vector<engine::LogLine>{
                  {engine::LogLevel::Information,
                   "IOSATT::Start : the tracking authorisation status is not queried: the "
                   "platform is not iOS"}}));
}

}  // namespace
}  // namespace pawpair
