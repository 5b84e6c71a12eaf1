/*
 * Runs the camera fit in a simulated board world, frame by frame, and checks the size it reaches,
 * the timing of its zoom and the scale of the background. Launching a level lays out a board,
 * which starts the fit; each test then advances the clock and reads the camera.
 */
#include "game/presentation/board/camera_controller.h"

#include <gtest/gtest.h>

#include "engine/camera/screen.h"
#include "engine/core/time.h"
#include "engine/render/texture_registry.h"
#include "game/presentation/board/board_test_support.h"

namespace pawpair {
namespace {

TEST(CameraFit, ZoomsToTheBoardOfTheWayOfPlayingAndTheScreen) {
    struct Case {
        DifficultLevel difficulty;
        int width;
        int height;
        float size;
    };
    // Normal level 1 is 8 x 7: 28.8 x 0.5 / 0.8 = 18, held at the closest zoom.
    for (const Case& c :
         {Case{DifficultLevel::Normal, 1080, 1920, 29}, Case{DifficultLevel::Hard, 1080, 1920, 39},
          Case{DifficultLevel::Hard, 1080, 2340, 44}}) {
        testing::BoardWorld world;
        engine::Screen::Current().SetSize(c.width, c.height);
        world.Launch(c.difficulty);
        world.driver.RunSeconds(1);
        EXPECT_NEAR(world.camera->orthographicSize, c.size, 1e-3f)
            << c.width << " x " << c.height << " difficulty " << static_cast<int>(c.difficulty);
    }
}

TEST(CameraFit, WaitsATenthOfASecondThenZoomsForHalfASecondOnUnscaledTime) {
    testing::BoardWorld world;
    world.Launch(DifficultLevel::Hard);  // the frame the board was announced
    const float start = world.camera->orthographicSize;

    world.driver.RunFrames(5);  // 0.083 s
    EXPECT_EQ(world.camera->orthographicSize, start);
    world.driver.RunFrames(2);  // the zoom has begun; a stopped game clock does not hold it
    engine::Time::SetTimeScale(0);
    // The zoom ends about 0.1 + 0.5 = 0.6 s after the launch, so it is still between its two ends
    // here and has arrived by the next check.
    world.driver.RunFrames(18);  // 0.42 s
    EXPECT_GT(world.camera->orthographicSize, start);
    EXPECT_LT(world.camera->orthographicSize, 39);
    world.driver.RunFrames(15);  // 0.67 s
    EXPECT_NEAR(world.camera->orthographicSize, 39, 1e-3f);
    // The time scale is set through a static call, so it is put back for whatever runs next.
    engine::Time::SetTimeScale(1);
}

TEST(CameraFit, TheBackgroundCoversTheViewScaleTimesOverAndIsSizedForTheFinalZoom) {
    testing::BoardWorld world;
    world.driver.world().Service<engine::TextureRegistry>().AddTexture("Test/Sky", 200, 100);
    auto& background = world.camera->gameObject().CreateChild("Background");
    auto& sky = background.AddComponent<engine::SpriteRenderer>();
    world.fitter->ResizeSpriteToScreen(nullptr);
    world.fitter->ResizeSpriteToScreen(&sky);  // no sprite yet: nothing to scale from
    EXPECT_EQ(background.transform().localScale(), engine::Vector3::One());

    sky.SetSprite("Test/Sky");  // 2 x 1 units
    world.camera->orthographicSize = 29;
    world.fitter->ResizeSpriteToScreen(&sky);
    // The view is 2 x 29 = 58 units high and 58 x 1080 / 1920 = 32.625 wide. Divided by the
    // sprite's 2 units and multiplied by 1.7, the width gives about 27.73.
    EXPECT_NEAR(background.transform().localScale().x, 1.7f * (58.0f / 1920 * 1080 / 2), 1e-3f);
    EXPECT_NEAR(background.transform().localScale().y, 58.0f * 1.7f, 1e-3f);

    world.fitter->sprite = sky;
    world.Launch(DifficultLevel::Hard);
    const float start = world.camera->orthographicSize;
    world.driver.RunFrames(7);  // the fit has set its target, the zoom has barely begun
    // 78 is twice the final size of 39, although the camera itself is still near its start.
    EXPECT_NEAR(background.transform().localScale().y, 78.0f * 1.7f, 1e-3f);
    EXPECT_LT(world.camera->orthographicSize, start + 1);
}

}  // namespace
}  // namespace pawpair
