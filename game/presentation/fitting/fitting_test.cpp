/*
 * Checks how the interface is fitted to the board and the screen, in headless worlds whose frames
 * and seconds the tests run themselves. The docking tests launch a real board in DockedWorld, let
 * the follow routine run and compare the panel with the dock. The fitting tests change the current
 * screen's size and read back what the listeners did. The last two need no board, just an object
 * added to a bare scene. Most expectations depend on how much time has run, so the order of the
 * run calls matters.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/backend/headless/headless_driver.h"
#include "engine/camera/screen.h"
#include "engine/core/time.h"
#include "engine/render/texture_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "game/presentation/board/board_test_support.h"
#include "game/presentation/fitting/fix_position.h"
#include "game/presentation/fitting/screen_fit.h"

namespace pawpair {
namespace {

using engine::GameObject;
using engine::RectTransform;

// Both anchors are one point, so the size stays 200 by 100 whatever the parent's size. The place
// is off the middle on purpose: a docking must change the x of -300, while the y of 90 shows
// whether the height was kept.
RectTransform& AddRect(GameObject& parent, const std::string& name, engine::Vector2 anchor,
                       engine::Vector2 pivot) {
    auto& rect = parent.CreateChild(name).AddComponent<RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(pivot);
    rect.SetSize({200, 100});
    rect.SetAnchoredPosition({-300, 90});
    return rect;
}

// The game scene with the booster panel as the content lays it out: a canvas of the game camera
// holding the dock and, anchored at the bottom with its pivot on its right edge, the panel.
struct DockedWorld : testing::BoardWorld {
    DockedWorld() {
        GameObject& root = view->gameObject().root();
        auto& canvasObject = root.CreateChild("BoosterCanvas");
        canvasObject.AddComponent<RectTransform>();
        auto& scaler = canvasObject.AddComponent<engine::CanvasScaler>();
        scaler.SetReferenceResolution({1080, 1920});
        auto& canvas = canvasObject.AddComponent<engine::Canvas>();
        canvas.SetRenderMode(engine::CanvasRenderMode::ScreenSpaceCamera);
        canvas.SetWorldCamera(camera);
        canvas.SetPlaneDistance(10);
        // ReScaleCanvas looks for the scaler on its own object and only warns when there is none,
        // so the scaler is added first.
        canvasObject.AddComponent<ReScaleCanvas>();
        // Panel and dock share a parent and the anchor x of 0.5, which makes their anchored x
        // values comparable. Their anchor y differs, which does no harm as docking writes x alone.
        panel = &AddRect(canvasObject, "Boosters", {0.5f, 0}, {1, 0.5f});
        hint = &AddRect(panel->gameObject(), "HintButton", {0.5f, 0.5f}, {0.5f, 0.5f}).gameObject();
        dock = &AddRect(canvasObject, "Dock", {0.5f, 0.5f}, {0.5f, 0.5f});
        fix = &dock->gameObject().AddComponent<FixPosition>();
        fix->buttons = *panel;
        fix->hintPosition = *hint;
        // Records each request instead of drawing a bubble. The target's position is copied at the
        // time of the call, and the game time is kept so that a test can check when the hint came.
        fix->tooltip = [this](const std::string& content, const engine::Transform& target,
                              float seconds) {
            shown.push_back({content, target.position(), seconds, engine::Time::time()});
        };
    }

    struct Shown {
        std::string content;
        engine::Vector3 target;
        float seconds;
        double at;
    };
    RectTransform* panel = nullptr;
    RectTransform* dock = nullptr;
    GameObject* hint = nullptr;
    FixPosition* fix = nullptr;
    std::vector<Shown> shown;
};

TEST(FixPosition, ThePanelFollowsTheBoardsRightEdgeTenUnitsOutForASecondAfterEachLayout) {
    DockedWorld world;
    world.Launch(DifficultLevel::Hard);
    // The frame after the one the board was announced in starts the routine's two frames.
    world.driver.RunFrames(3);
    // The board is centred on x 0, so half its width is its right edge in world units.
    const float edge = world.view->BoardSize().x * 0.5f;
    EXPECT_NEAR(world.dock->transform().position().x, edge, 1e-4f);
    // The offset is -10 and is subtracted from the dock's x, which puts the panel 10 to the right.
    EXPECT_NEAR(world.panel->anchoredPosition().x, world.dock->anchoredPosition().x + 10, 1e-3f);
    EXPECT_FLOAT_EQ(world.panel->anchoredPosition().y, 90) << "the panel keeps its height";

    // The camera zooms out: the same world edge is fewer canvas units from the middle.
    const float before = world.dock->anchoredPosition().x;
    // Half a second is still within the one second of following.
    world.driver.RunSeconds(0.5);
    EXPECT_LT(world.dock->anchoredPosition().x, before - 1);
    EXPECT_NEAR(world.panel->anchoredPosition().x, world.dock->anchoredPosition().x + 10, 1e-3f);

    // Past the second the panel stays where it was left, and a new layout docks it again.
    world.driver.RunSeconds(1);
    // Moved away by hand: if the routine were still running, one of the next three frames would
    // pull the panel back to the dock.
    world.panel->SetAnchoredPosition({0, 90});
    world.driver.RunFrames(3);
    EXPECT_FLOAT_EQ(world.panel->anchoredPosition().x, 0);
    // The check comes straight after, with no frames run by the test, because a new layout docks
    // once before it starts the routine.
    world.ShowBoard(*world.manager->level().matrix());
    EXPECT_NEAR(world.panel->anchoredPosition().x, world.dock->anchoredPosition().x + 10, 1e-3f);
}

TEST(FixPosition, PointsToTheHintButtonAboutASecondIntoTheFirstNormalLevelOnly) {
    struct Case {
        DifficultLevel difficulty;
        int32_t level;
        bool shows;
    };
    for (const Case& c :
         {Case{DifficultLevel::Normal, 1, true}, Case{DifficultLevel::Hard, 1, false},
          Case{DifficultLevel::Normal, 2, false}}) {
        SCOPED_TRACE(ToString(c.difficulty) + " level " + std::to_string(c.level));
        DockedWorld world;
        // The saved mode and level are written before Launch. The assertion on the level below
        // guards the cases that expect no hint, which could otherwise pass on the wrong level.
        Settings::SetSaveMode(c.difficulty == DifficultLevel::Hard ? 1 : 0);
        Settings::SetLevelSave(c.level);
        world.Launch(c.difficulty);
        ASSERT_EQ(world.manager->level().level(), c.level);
        const double laidOut = engine::Time::time();
        // Well past the second of docking, so a hint that comes late or twice would be recorded
        // too.
        world.driver.RunSeconds(3);
        if (!c.shows) {
            EXPECT_TRUE(world.shown.empty());
            continue;
        }
        // An ASSERT, since the lines below index the first entry.
        ASSERT_EQ(world.shown.size(), 1u);
        EXPECT_EQ(world.shown[0].content, "You can use hints here!");
        EXPECT_FLOAT_EQ(world.shown[0].seconds, 7);
        // Two waiting frames and then one second of docking, so the hint is due between 1.00 and
        // 1.10 s after the launch.
        EXPECT_NEAR(world.shown[0].at - laidOut, 1.05, 0.05);
        const engine::Vector3 at = world.shown[0].target;
        const engine::Vector3 hint = world.hint->transform().position();
        EXPECT_NEAR(at.x, hint.x, 1e-3f);
        EXPECT_NEAR(at.y, hint.y, 1e-3f);
    }
}

TEST(ReScaleCanvas, BlendsFromTheWidthOnTallPhonesToTheHeightOnTabletsAndFollowsTheScreen) {
    DockedWorld world;
    world.driver.RunFrames(1);
    const auto* scaler = world.panel->gameObject().parent()->GetComponent<engine::CanvasScaler>();
    struct Case {
        int width;
        int height;
        float match;
    };
    // With bounds 0.45 and 0.75, 900x1500 is 0.6 and gives 0.15 / 0.3 = 0.5. 1080x2400 and
    // 1536x2048 lie on the bounds themselves, and 600x2000 and 1000x1000 lie outside them and are
    // clamped.
    for (const Case& c : {Case{1080, 2400, 0}, Case{1080, 1920, 0.375f}, Case{1536, 2048, 1},
                          Case{600, 2000, 0}, Case{1000, 1000, 1}, Case{900, 1500, 0.5f}}) {
        // No frame is run before the check: the canvas rescales from the size listener itself.
        engine::Screen::Current().SetSize(c.width, c.height);
        EXPECT_NEAR(scaler->matchWidthOrHeight(), c.match, 1e-4f) << c.width << "x" << c.height;
    }
}

TEST(ScreenFit, ANewScreenSizeRefitsTheCameraTheBackgroundAndTheDockWithoutAZoom) {
    DockedWorld world;
    world.driver.world().Service<engine::TextureRegistry>().AddTexture("Test/Sky", 200, 100);
    auto& background = world.camera->gameObject().CreateChild("Background");
    // Inactive while its components are added, so that enabling it does the first fill with the
    // sprite in place.
    background.SetActive(false);
    auto& sky = background.AddComponent<engine::SpriteRenderer>();
    sky.SetSprite("Test/Sky");
    auto& fill = background.AddComponent<FillToScreen>();
    background.SetActive(true);
    world.Launch(DifficultLevel::Hard);
    world.driver.RunSeconds(1.5);
    // The zoom has come to rest at 39, so the 44 below can only come from the new screen size.
    ASSERT_NEAR(world.camera->orthographicSize, 39, 1e-3f);
    ASSERT_EQ(fill.camera.Get(), world.camera) << "the main camera when not set";

    // Taller than 1.9: the width decides, 38.9 x 2340 / 1080 x 0.625, held at 44.
    engine::Screen::Current().SetSize(1080, 2340);
    // FillToScreen waits a frame after a size change before it reads the camera, hence more than
    // one frame. The width rule gives about 52.7 here, which the limit cuts to 44.
    world.driver.RunFrames(2);
    EXPECT_NEAR(world.camera->orthographicSize, 44, 1e-3f);
    const float w = 1080;
    const float h = 2340;
    // The view is 88 units high and 88 / 2340 x 1080, about 40.6, wide. The sprite counts as 2 by
    // 1 units, so the scales come to about 34.5 and 149.6.
    EXPECT_NEAR(background.transform().localScale().x, 1.7f * (2 * 44 / h * w / 2), 1e-3f);
    EXPECT_NEAR(background.transform().localScale().y, 2 * 44 / 1.0f * 1.7f, 1e-3f);
    world.driver.RunFrames(2);
    EXPECT_NEAR(world.panel->anchoredPosition().x, world.dock->anchoredPosition().x + 10, 1e-3f);
    EXPECT_TRUE(world.shown.empty()) << "a refit points to no hint on Hard";
}

TEST(FixScreen, CoversTheFirstStartOfAWorldsRunForATenthOfASecondAndNoLaterOne) {
    // The second run makes a new driver and world in the same process; a flag kept per process
    // would leave its cover hidden.
    for (int run = 0; run < 2; ++run) {
        engine::HeadlessDriver driver;
        auto first = GameObject::Create("Cover");
        first->AddComponent<FixScreen>();
        // Adding the component does not yet count as showing: the object is not in the world's
        // scene, and its Awake sets the flag.
        EXPECT_FALSE(FixScreen::showed());
        GameObject& cover = driver.world().activeScene().AddRoot(std::move(first));
        driver.RunFrames(1);
        EXPECT_TRUE(cover.activeSelf()) << "run " << run;
        EXPECT_TRUE(FixScreen::showed());
        driver.RunSeconds(0.05);
        EXPECT_TRUE(cover.activeSelf());
        // 0.05 and 0.06 s add up to 0.11 s, just past the cover's 0.1 s.
        driver.RunSeconds(0.06);
        EXPECT_FALSE(cover.activeSelf());

        auto again = GameObject::Create("Cover");
        again->AddComponent<FixScreen>();
        // Awake finds the flag set and switches the object off while it is being added, so no
        // frame is run before the check.
        GameObject& later = driver.world().activeScene().AddRoot(std::move(again));
        EXPECT_FALSE(later.activeSelf()) << "a scene entered again shows no cover, not for a frame";
    }
}

// The two bar images are left unset, as hiding switches off the whole object and touches neither.
TEST(iPhoneX, HidesItsBarsWhenEnabled) {
    engine::HeadlessDriver driver;
    auto root = GameObject::Create("NotchBars");
    root->AddComponent<iPhoneX>();
    GameObject& bars = driver.world().activeScene().AddRoot(std::move(root));
    driver.RunFrames(1);
    EXPECT_FALSE(bars.activeSelf());
}

}  // namespace
}  // namespace pawpair
