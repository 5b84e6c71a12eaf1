/*
 * Runs the base controller on a headless world, stepping frames by hand to look at a dialog
 * before, during and after its scale animations. It also checks the error logged by the base
 * Initialize.
 */
#include "game/framework/scene/base_scene.h"

#include <gtest/gtest.h>

#include "engine/backend/headless/headless_driver.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/routine/routines.h"

namespace pawpair::framework {
namespace {

using engine::Vector3;

class BaseSceneTest : public ::testing::Test {
  protected:
    BaseSceneTest()
        : scene{driver.world().CreateObject("Home").AddComponent<BaseScene>()},
          dialog{scene.gameObject().CreateChild("Dialog")} {
        dialog.SetActive(false);
    }

    // Adding 0.5 before the cast rounds to the nearest frame; with frames of 1/60 s, 0.5 s gives
    // 30.
    int FramesFor(float seconds) const {
        return static_cast<int>(seconds / driver.frameSeconds() + 0.5f);
    }

    engine::HeadlessDriver driver;
    BaseScene& scene;
    engine::GameObject& dialog;
};

TEST_F(BaseSceneTest, TheBaseInitializeReportsThatTheControllerDidNotProvideOne) {
    engine::ScopedLogCapture log;
    engine::Routines::StartGlobal(scene.Initialize({}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "BaseScene::Initialize : not implemented by the controller on Home"));
}

TEST_F(BaseSceneTest, ADialogPopsInAFrameAfterItIsShownAndPopsOutBeforeItsCallback) {
    scene.OnShowDialog(dialog);
    EXPECT_TRUE(dialog.activeSelf());
    EXPECT_EQ(dialog.transform().localScale(), Vector3::Zero());
    // Uses up the frame that ShowDialog waits before it starts the growth.
    driver.Step();
    driver.RunFrames(FramesFor(BaseScene::kDialogScaleSeconds) / 2);
    // The OutBack easing passes full size before it settles, so midway only a scale above zero is
    // asked for.
    EXPECT_GT(dialog.transform().localScale().x, 0.0f);
    driver.RunSeconds(BaseScene::kDialogScaleSeconds);
    EXPECT_EQ(dialog.transform().localScale(), Vector3::One());

    int closed = 0;
    engine::Routines::Start(scene, scene.CloseDialog(dialog, [&] { ++closed; }));
    // One frame short of the full duration the dialog must still be on and the callback not yet
    // called; the two frames after that carry it past the end.
    driver.RunFrames(FramesFor(BaseScene::kDialogScaleSeconds) - 1);
    EXPECT_TRUE(dialog.activeSelf());
    EXPECT_EQ(closed, 0);
    driver.RunFrames(2);
    EXPECT_FALSE(dialog.activeSelf());
    EXPECT_EQ(dialog.transform().localScale(), Vector3::Zero());
    EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace pawpair::framework
