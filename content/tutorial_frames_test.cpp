// The first-run tutorial and the tutorial offer as their templates build them, played by taps.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/frames_test_support.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "game/common/prefs_store.h"
#include "game/flow/settings.h"
#include "game/framework/scene/i_scene.h"
#include "game/framework/scene/scene_manager.h"
#include "game/meta/home/demo.h"
#include "game/meta/tutorial/sub_tutorial.h"
#include "game/meta/tutorial/tutorial2.h"

namespace pawpair::content {
namespace {

std::vector<GeneralOptions>& Launches() {
    static std::vector<GeneralOptions> launches;
    return launches;
}

// Stands for the game scene's controller: notes the options it was started with.
struct RecordingGame : engine::Component, framework::IScene {
    engine::Routine Initialize(GeneralOptions options) override {
        Launches().push_back(std::move(options));
        co_await engine::NextFrame();
    }
};

class TutorialFrames : public testing::FrameStackTest {
  protected:
    TutorialFrames() {
        Launches().clear();
        engine::Scenes::Register(
            "TimeModeScene", [](engine::GameObject& root) { root.AddComponent<RecordingGame>(); });
        engine::GameObject& switcher = driver.world().CreateObject("SceneManager");
        switcher.AddComponent<framework::SceneManager>();
        engine::DontDestroyOnLoad(switcher);
        driver.Step();
    }

    Tutorial2& Open() {
        Tutorial2* tutorial = stack->Show<Tutorial2>();
        EXPECT_NE(tutorial, nullptr);
        driver.Step();
        return *tutorial;
    }

    static SubTutorial& Current(const Tutorial2& tutorial) { return *tutorial.currentTutorial; }

    // Presses and releases at the centre of the live control named `name`, as a finger would,
    // so that whatever lies over it takes the press instead; false when none is live.
    bool Press(const std::string& name) {
        for (auto* button : driver.world().FindObjectsOfType<framework::RippleButton>()) {
            const auto* graphic = button->GetComponent<engine::Graphic>();
            if (button->name() != name || graphic == nullptr) {
                continue;
            }
            engine::Canvas* canvas = nullptr;
            for (engine::GameObject* up = &button->gameObject(); up != nullptr; up = up->parent()) {
                if (auto* found = up->GetComponent<engine::Canvas>()) {
                    canvas = found;
                }
            }
            engine::Vector2 centre;
            for (const engine::Vector3& corner : graphic->ScreenCorners(*canvas)) {
                centre = centre + engine::Vector2{corner.x, corner.y} * 0.25f;
            }
            driver.PostPointer(engine::PointerPhase::Down, centre);
            driver.Step();
            driver.PostPointer(engine::PointerPhase::Up, centre);
            driver.Step();
            return true;
        }
        return false;
    }

    // Steps until the stage after `stage` is active or "Got it" shows; at most five seconds.
    void FinishStage(const Tutorial2& tutorial, int32_t stage) {
        for (int frame = 0;
             frame < 300 && tutorial.stage() == stage && !tutorial.gotit->activeSelf(); ++frame) {
            driver.Step();
        }
    }
};

TEST_F(TutorialFrames, EachStageWaitsForItsFirstTileThenDrawsItsLineAndHandsOverAtOnce) {
    Tutorial2& tutorial = Open();
    ASSERT_EQ(tutorial.subTutorials.size(), 3u);
    for (int32_t stage = 1; stage <= 3; ++stage) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        SubTutorial& current = Current(tutorial);
        EXPECT_EQ(tutorial.stage(), stage);
        // The hand stands at the first tile as the stage begins, not on its way there.
        const engine::Vector3 firstTarget =
            current.tile1->transform().position() -
            current.tile1->transform().forward() * SubTutorial::kHandDistance;
        EXPECT_EQ(tutorial.hand->transform().position(), firstTarget);

        // The second tile before the first does nothing.
        ASSERT_TRUE(Press("Tile2"));
        EXPECT_FALSE(current.running());
        EXPECT_FALSE(current.tile2->interactable);

        ASSERT_TRUE(Press("Tile1"));
        EXPECT_FALSE(current.tile1->interactable);
        EXPECT_TRUE(current.tile2->interactable);
        ASSERT_TRUE(Press("Tile2"));
        ASSERT_TRUE(current.running());
        EXPECT_FALSE(tutorial.hand->activeSelf());

        // The first line fills in 0.5 s: 30 frames, not 29.
        engine::Image& line = *current.lines.front();
        const float before = line.fillAmount();
        driver.RunFrames(28);
        EXPECT_LT(line.fillAmount(), 1);
        EXPECT_GT(line.fillAmount(), before);
        driver.RunFrames(2);
        EXPECT_EQ(line.fillAmount(), 1);

        FinishStage(tutorial, stage);
    }
    EXPECT_TRUE(tutorial.gotit->activeSelf());
    // The last stage stays behind "Got it", its tiles on the board.
    EXPECT_TRUE(tutorial.subTutorials.back()->gameObject().activeInHierarchy());
}

TEST_F(TutorialFrames, AFrameOverTheTutorialTakesItsTapsAndTheInterruptedStageStartsOver) {
    Tutorial2& tutorial = Open();
    ASSERT_TRUE(Press("Tile1"));
    ASSERT_TRUE(Press("Tile2"));
    ASSERT_TRUE(Current(tutorial).running());

    // Opened without pausing the tutorial: still, nothing of the stages takes a press.
    ASSERT_NE(stack->Show<Demo>({}, false, false), nullptr);
    driver.Step();
    EXPECT_FALSE(tutorial.board->activeSelf());
    EXPECT_FALSE(Press("Tile1"));
    stack->Pop();
    driver.RunFrames(2);

    // Its closing routine ended with the board hidden, so the stage asks for its taps again and
    // then ends as any stage does.
    EXPECT_EQ(tutorial.stage(), 1);
    EXPECT_FALSE(Current(tutorial).running());
    ASSERT_TRUE(Press("Tile1"));
    ASSERT_TRUE(Press("Tile2"));
    FinishStage(tutorial, 1);
    EXPECT_EQ(tutorial.stage(), 2);

    // A frame that pauses it hides it in the same way.
    stack->Show<Demo>();
    driver.Step();
    EXPECT_FALSE(tutorial.board->activeInHierarchy());
    stack->Pop();
    driver.RunFrames(2);
    EXPECT_TRUE(tutorial.board->activeInHierarchy());
    EXPECT_TRUE(Current(tutorial).tile1->interactable);
}

TEST_F(TutorialFrames, OnlyAPlayerWhoHasSeenTheTutorialMayCloseIt) {
    for (const bool seen : {false, true}) {
        SCOPED_TRACE(seen ? "seen" : "newcomer");
        Settings::SetHasDemo(seen);
        Tutorial2& tutorial = Open();
        EXPECT_EQ(tutorial.close->activeSelf(), seen);
        EXPECT_FALSE(tutorial.gotit->activeSelf());
        EXPECT_EQ(Press("CloseButton"), seen);
        stack->DismissAllFrames();
        driver.Step();
    }
}

TEST_F(TutorialFrames, GotItOnAFreshStoreMarksTheTutorialSeenAndStartsANewNormalGame) {
    Tutorial2& tutorial = Open();
    tutorial.GotIt();
    EXPECT_TRUE(Settings::HasDemo());
    EXPECT_EQ(Settings::SaveMode(), 0);
    EXPECT_FALSE(PrefsStore::HasKey("HAS_SAVE0")) << "raised by the new game as it stores itself";
    for (int frame = 0; frame < 120 && Launches().empty(); ++frame) {
        driver.Step();
    }
    ASSERT_EQ(Launches().size(), 1u);
    const GeneralOptions& options = Launches()[0];
    EXPECT_EQ(options.Get<DifficultLevel>("difficultLevel"), DifficultLevel::Normal);
    EXPECT_EQ(options.Get<GameMode>("gameMode"), GameMode::Time);
    EXPECT_EQ(options.Get<bool>("isSavedGame"), false);
}

TEST_F(TutorialFrames, ClosingTheOfferMarksTheTutorialSeenAtOnceAndLeavesAfterItsSlide) {
    Demo* demo = stack->Show<Demo>();
    ASSERT_NE(demo, nullptr);
    driver.Step();
    ASSERT_TRUE(Press("CloseButton"));
    EXPECT_TRUE(Settings::HasDemo());
    EXPECT_EQ(stack->FrameCount(), 1u);
    driver.RunSeconds(demo->timeMove - 0.1);
    EXPECT_EQ(stack->FrameCount(), 1u);
    EXPECT_LT(demo->bg->alpha(), 1);
    driver.RunSeconds(0.15);
    EXPECT_EQ(stack->FrameCount(), 0u);
}

}  // namespace
}  // namespace pawpair::content
