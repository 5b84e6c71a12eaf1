#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "content/fonts.h"
#include "content/offscreen_run_test_support.h"
#include "content/register.h"
#include "content/time_mode_scene_builder.h"
#include "engine/backend/open/open_backend.h"
#include "engine/backend/pixel_image.h"
#include "engine/camera/camera.h"
#include "engine/camera/screen.h"
#include "engine/core/web_skip_test_support.h"
#include "engine/core/world.h"
#include "engine/nav/nav_surface.h"
#include "engine/physics/box_collider.h"
#include "engine/render/draw_list.h"
#include "engine/render/frame_renderer.h"
#include "engine/routine/routines.h"
#include "engine/scene/scenes.h"
#include "engine/services/run_services.h"
#include "engine/store/key_value_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "game/audio/audio_test_support.h"
#include "game/board/base_util.h"
#include "game/common/game_services_test_support.h"
#include "game/flow/flow_test_support.h"
#include "game/flow/settings.h"
#include "game/flow/time_mode_manager.h"
#include "game/flow/time_mode_scene.h"
#include "game/framework/scene/scene_manager.h"
#include "game/framework/ui/ripple_button.h"
#include "game/framework/ui/stack_ui.h"
#include "game/meta/home/home_scene.h"
#include "game/presentation/board/camera_controller.h"
#include "game/presentation/board/map_ui.h"
#include "game/presentation/board/shuffle_notice.h"
#include "game/presentation/board/slide_banner.h"
#include "game/presentation/boosters/reward_data.h"

namespace pawpair::content {
namespace {

using namespace engine;

struct ScreenBox {
    float minX, minY, maxX, maxY;

    bool Overlaps(const ScreenBox& other) const {
        return minX < other.maxX && other.minX < maxX && minY < other.maxY && other.minY < maxY;
    }
};

ScreenBox BoxOf(const Corners& corners) {
    ScreenBox box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Vector3& corner : corners) {
        box = {std::min(box.minX, corner.x), std::min(box.minY, corner.y),
               std::max(box.maxX, corner.x), std::max(box.maxY, corner.y)};
    }
    return box;
}

// Where the board's tiles are on screen: the hull of every tile's collider face.
ScreenBox BoardOnScreen(const MapUI& view, const Camera& camera) {
    std::vector<Vector3> corners;
    for (const auto& [id, tile] : view.cells()) {
        const auto* collider = tile->GetComponent<BoxCollider>();
        const Vector3 half{collider->size.x * tile->transform().lossyScale().x / 2,
                           collider->size.y * tile->transform().lossyScale().y / 2, 0};
        const Vector3 centre = tile->transform().position();
        corners.push_back(camera.WorldToScreenPoint(centre - half));
        corners.push_back(camera.WorldToScreenPoint(centre + half));
    }
    ScreenBox box{corners.front().x, corners.front().y, corners.front().x, corners.front().y};
    for (const Vector3& corner : corners) {
        box = {std::min(box.minX, corner.x), std::min(box.minY, corner.y),
               std::max(box.maxX, corner.x), std::max(box.maxY, corner.y)};
    }
    return box;
}

GameObject* FindNamed(GameObject& root, const std::string& name) {
    GameObject* found = nullptr;
    root.VisitTree([&](GameObject& object) {
        if (!found && object.name() == name) {
            found = &object;
        }
    });
    return found;
}

// The run as the program sets it up: the content registered, the scene switcher and the sound
// controller in place; a test then launches the game scene as the home screen does.
class TimeModeSceneTest : public ::testing::Test {
  protected:
    TimeModeSceneTest() {
        Register(world.driver.world());
        world.driver.world()
            .activeScene()
            .CreateRoot("SceneManager")
            .AddComponent<framework::SceneManager>();
        world.driver.RunFrames(1);
    }

    // Loads the game with a new game of `difficulty` and steps past the camera's zoom.
    void Launch(DifficultLevel difficulty, int width, int height) {
        Screen::Current().SetSize(width, height);
        Settings::SetSaveMode(difficulty == DifficultLevel::Hard ? 1 : 0);
        Routines::StartGlobal(framework::SceneManager::Instance()->LoadSceneAsync(
            kTimeModeScene, pawpair::testing::LaunchOptions(difficulty, false)));
        world.driver.RunSeconds(1.5);
    }

    pawpair::testing::AudioWorld world;
};

TEST_F(TimeModeSceneTest, ALaunchedGameShowsItsBoardWithTheDisplayClearOfIt) {
    struct Case {
        DifficultLevel difficulty;
        int width;
        int height;
        float zoom;
        size_t tiles;
    };
    // The zoom keeps the board's ring clear of the display's strips: on 9:16 the Normal ring's
    // width decides (16.8 x 16 / 9), on Hard its height (36 over the 0.80625 of the screen's
    // half-height that 186 units of strip leave).
    const Case cases[] = {
        {DifficultLevel::Normal, 540, 960, 29.8667f, 6 * 5},
        {DifficultLevel::Hard, 540, 960, 44.6512f, 13 * 8},
        {DifficultLevel::Normal, 1280, 720, CameraController::kMinSize, 6 * 5},
        {DifficultLevel::Hard, 1280, 720, 44.6512f, 13 * 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.difficulty) + " at " + std::to_string(c.width) + "x" +
                     std::to_string(c.height));
        Launch(c.difficulty, c.width, c.height);
        ASSERT_EQ(Scenes::activeSceneName(), kTimeModeScene);
        auto* manager = FindObjectOfType<TimeModeManager>();
        auto* view = FindObjectOfType<MapUI>();
        Camera* camera = Camera::main();
        ASSERT_NE(manager, nullptr);
        ASSERT_NE(view, nullptr);
        ASSERT_NE(camera, nullptr);
        EXPECT_EQ(manager->state(), GameState::EnterLevel);
        EXPECT_EQ(view->cells().size(), c.tiles);
        EXPECT_NEAR(camera->orthographicSize, c.zoom, 1e-3f);
        ASSERT_TRUE(view->LevelText);
        EXPECT_EQ(view->LevelText->text(), "LEVEL 1");
        EXPECT_EQ(view->ScoreText->text(), "Score: 0");
        ASSERT_TRUE(view->countdownText);
        EXPECT_EQ(view->countdownText->gameObject().name(), "CountdownText");
        ASSERT_TRUE(view->countDownBar);
        EXPECT_NE(view->countDownBar->fillMethod(), FillMethod::None);
        EXPECT_LT(manager->level().remainTime(), manager->level().matchTime()) << "the clock runs";

        const ScreenBox board = BoardOnScreen(*view, *camera);
        EXPECT_GT(board.maxY - board.minY, static_cast<float>(c.height) * 0.4f)
            << "fitted to the view";
        size_t controls = 0;
        for (const char* name : {"Canvas", "BoosterCanvas"}) {
            const GameObject* hud = view->LevelText->gameObject().root().FindChild(name);
            ASSERT_NE(hud, nullptr) << name;
            auto* canvas = hud->GetComponent<Canvas>();
            canvas->FitToScreen(c.width, c.height);
            for (Graphic* graphic : canvas->GraphicsInDrawOrder()) {
                SCOPED_TRACE(graphic->gameObject().name());
                const ScreenBox box = BoxOf(graphic->ScreenCorners(*canvas));
                EXPECT_FALSE(board.Overlaps(box));
                EXPECT_GE(box.minX, 0);
                EXPECT_LE(box.maxX, static_cast<float>(c.width));
                ++controls;
            }
        }
        EXPECT_GT(controls, 10u);
    }
}

TEST_F(TimeModeSceneTest, TheHomeScreensControlsFitEveryScreenApartAndEachActs) {
    const std::pair<int, int> shapes[] = {{540, 960}, {1080, 2340}, {1080, 1920}, {1536, 2048},
                                          {360, 640}, {960, 540},   {1280, 720}};
    for (const auto& [width, height] : shapes) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Screen::Current().SetSize(width, height);
        ASSERT_TRUE(Scenes::Load(kHomeScene));
        world.driver.RunFrames(2);
        auto* home = FindObjectOfType<HomeScene>();
        ASSERT_NE(home, nullptr);
        EXPECT_EQ(home->gameMode, GameMode::Time) << "the default names no scene";
        ASSERT_TRUE(home->playButton);
        EXPECT_FALSE(home->playButton->activeSelf()) << "nothing to continue on a fresh profile";
        home->playButton->SetActive(true);
        world.driver.RunFrames(1);

        const GameObject* hud = home->gameObject().FindChild("Canvas");
        ASSERT_NE(hud, nullptr);
        const auto* canvas = hud->GetComponent<Canvas>();
        std::vector<std::pair<std::string, ScreenBox>> controls;
        for (Graphic* graphic : canvas->GraphicsInDrawOrder()) {
            const auto* button = graphic->GetComponent<framework::RippleButton>();
            if (button == nullptr) {
                continue;
            }
            EXPECT_EQ(button->onClick.listenerCount(), 1u) << graphic->gameObject().name();
            controls.emplace_back(graphic->gameObject().name(),
                                  BoxOf(graphic->ScreenCorners(*canvas)));
        }
        std::vector<std::string> names;
        for (size_t i = 0; i < controls.size(); ++i) {
            const auto& [name, box] = controls[i];
            names.push_back(name);
            EXPECT_TRUE(box.minX >= 0 && box.minY >= 0 && box.maxX <= static_cast<float>(width) &&
                        box.maxY <= static_cast<float>(height))
                << name << " leaves the screen";
            for (size_t j = i + 1; j < controls.size(); ++j) {
                EXPECT_FALSE(box.Overlaps(controls[j].second))
                    << name << " and " << controls[j].first;
            }
        }
        // The pets walk in view, under every control: the walkable ground, and a pet standing
        // at its far side, are on the screen below the lowest control.
        float lowestControl = static_cast<float>(height);
        for (const auto& [name, box] : controls) {
            lowestControl = std::min(lowestControl, box.minY);
        }
        const auto* ground = FindNamed(home->gameObject(), "Island")->GetComponent<NavSurface>();
        ASSERT_NE(ground, nullptr);
        EXPECT_NE(ground->layer, kDefaultLayer) << "the pets' layer";
        const Camera* camera = Camera::main();
        ASSERT_NE(camera, nullptr);
        for (const GroundPoint corner : ground->mesh().polygons().at(0)) {
            const Vector3 foot = camera->WorldToScreenPoint({corner.x, 0, corner.z});
            const Vector3 head = camera->WorldToScreenPoint({corner.x, 0.6f, corner.z});
            EXPECT_TRUE(foot.x >= 0 && foot.x <= static_cast<float>(width) && foot.y >= 0)
                << corner.x << ", " << corner.z;
            EXPECT_LT(head.y, lowestControl) << corner.x << ", " << corner.z;
        }
        EXPECT_EQ(names, (std::vector<std::string>{"SettingButton", "PetButton", "WheelButton",
                                                   "PlayButton", "NormalButton", "HardButton",
                                                   "TutorialButton", "RateButton", "ShareButton"}));
    }
}

TEST_F(TimeModeSceneTest, TheBoostersShowTheirCountsAndPressesUseThem) {
    Settings::SetSaveMode(0);
    Settings::SetSearchNum(7);
    Launch(DifficultLevel::Normal, 540, 960);
    struct Booster {
        const char* button;
        const char* count;
        std::string shown;
        // After one press; the undo has no pair to put back.
        std::string pressed;
    };
    const Booster boosters[] = {{"HintButton", "HintNum", "7", "6"},
                                {"ShuffleButton", "ShuffleNum", "10", "9"},
                                {"UndoButton", "UndoNum", "5", "5"},
                                {"TimeButton", "TimeNum", "3", "2"}};
    auto* scene = FindObjectOfType<TimeModeScene>();
    ASSERT_NE(scene, nullptr);
    GameObject& root = scene->gameObject();
    // No bombs are placed, so the bomb removal has no button and its stored count is not shown.
    EXPECT_EQ(FindNamed(root, "BombButton"), nullptr);
    EXPECT_EQ(FindNamed(root, "BombNum"), nullptr);
    for (const Booster& booster : boosters) {
        SCOPED_TRACE(booster.button);
        GameObject* button = FindNamed(root, booster.button);
        ASSERT_NE(button, nullptr);
        auto* control = button->GetComponent<framework::RippleButton>();
        ASSERT_NE(control, nullptr);
        EXPECT_TRUE(control->interactable);
        GameObject* count = FindNamed(*button, booster.count);
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count->GetComponent<Text>()->text(), booster.shown);
        control->onClick.Invoke();
        EXPECT_EQ(count->GetComponent<Text>()->text(), booster.pressed);
    }
    Settings::SetSearchNum(0);
    EXPECT_EQ(FindNamed(root, "HintNum")->GetComponent<Text>()->text(), "+");
    ASSERT_NE(framework::StackUI::Instance(), nullptr);
    EXPECT_EQ(framework::StackUI::Instance()->gameObject().parent()->name(), "FrameCanvas");
}

TEST_F(TimeModeSceneTest, TheHudFollowsTheCoinsAndTheRewardsGranted) {
    Settings::SetSaveMode(0);
    Settings::SetCoin(90);
    Launch(DifficultLevel::Normal, 540, 960);
    auto* scene = FindObjectOfType<TimeModeScene>();
    ASSERT_NE(scene, nullptr);
    GameObject& root = scene->gameObject();
    GameObject* coins = FindNamed(root, "CoinText");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->GetComponent<Text>()->text(), "90");
    Settings::AddCoin(60);
    EXPECT_EQ(coins->GetComponent<Text>()->text(), "150");

    const RewardResource* rewards = RewardResource::Instance();
    ASSERT_NE(rewards, nullptr);
    const char* const labels[] = {"HintNum", "ShuffleNum", "UndoNum"};
    for (const auto& reward : rewards->rewardDatas) {
        reward->GetBonus();
    }
    const int32_t counts[] = {Settings::SearchNum(), Settings::ShuffeNum(), Settings::RevertNum()};
    for (size_t i = 0; i < std::size(labels); ++i) {
        SCOPED_TRACE(labels[i]);
        EXPECT_EQ(FindNamed(root, labels[i])->GetComponent<Text>()->text(),
                  std::to_string(counts[i]));
    }
}

// A level whose tiles slide opens with its banner over the board, and a tap there reaches the tile
// beneath.
TEST_F(TimeModeSceneTest, TheSlideBannerLiesOverTheBoardAndTakesNoTaps) {
    Screen::Current().SetSize(540, 960);
    Settings::SetSaveMode(0);
    Settings::SetLevelSave(4);
    Routines::StartGlobal(framework::SceneManager::Instance()->LoadSceneAsync(
        kTimeModeScene, pawpair::testing::LaunchOptions(DifficultLevel::Normal, false)));
    world.driver.RunSeconds(0.5);
    const auto* slide = FindObjectOfType<SlideBanner>();
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->shownText(), "Tiles slide left");
    const auto* panel = slide->banner->GetComponentInChildren<Image>();
    ASSERT_NE(panel, nullptr);
    const ScreenBox box = BoxOf(panel->ScreenCorners(*engine::FittedCanvasAbove(*slide->banner)));
    const auto* view = FindObjectOfType<MapUI>();
    const ScreenBox board = BoardOnScreen(*view, *Camera::main());
    EXPECT_TRUE(box.Overlaps(board));
    const Vector2 middle{(box.minX + box.maxX) / 2, (box.minY + box.maxY) / 2};
    for (const GameObject* hit = EventSystem::Current().RaycastAt(middle); hit != nullptr;
         hit = hit->parent()) {
        EXPECT_NE(hit, &slide->gameObject()) << "the banner takes the tap";
    }
}

// The screen box of what an item of a frame's draw list covers.
ScreenBox BoxOfItem(const DrawItem& item) {
    if (const auto* quad = std::get_if<QuadDraw>(&item.shape)) {
        return BoxOf(quad->corners);
    }
    if (const auto* text = std::get_if<TextDraw>(&item.shape)) {
        return BoxOf(text->box);
    }
    const Vector3 centre = CentreOf(item);
    return {centre.x, centre.y, centre.x, centre.y};
}

// Entering the game screen again (a replay, a game continued from home) draws it right at once:
// the start-up cover only at the run's first start, the booster row only where it docks, and the
// display only with the game's own level, coins and time.
TEST_F(TimeModeSceneTest, EachControlIsInPlaceInTheFirstFrameItIsDrawn) {
    constexpr int kWidth = 540;
    Screen::Current().SetSize(kWidth, 960);
    Settings::SetSaveMode(0);
    const std::vector<std::string> boosters = {"HintButton", "ShuffleButton", "UndoButton",
                                               "TimeButton"};
    // Each frame drawn as the frame left the world, as a screenshot or a window's next frame
    // shows it: a scene switched in at the end of a frame is seen before its first Start.
    world.driver.world().Service<FrameRenderer>().SetBuildOnDemand(true);
    for (const int entry : {1, 2}) {
        SCOPED_TRACE(entry);
        // The second game starts at level 3.
        Settings::SetLevelSave(entry == 1 ? 1 : 3);
        Routines::StartGlobal(framework::SceneManager::Instance()->LoadSceneAsync(
            kTimeModeScene, pawpair::testing::LaunchOptions(DifficultLevel::Normal, false)));
        // The game left is drawn until the switch is over.
        const WeakRef<TimeModeScene> left =
            entry == 1 ? WeakRef<TimeModeScene>{}
                       : WeakRef<TimeModeScene>{*FindObjectOfType<TimeModeScene>()};
        int boostersDrawn = 0;
        for (int frame = 0; frame < 90; ++frame) {
            world.driver.RunFrames(1);
            if (left) {
                continue;
            }
            std::vector<std::string> labels;
            for (const DrawItem& item :
                 world.driver.world().Service<FrameRenderer>().lastFrame().items) {
                if (const auto* text = std::get_if<TextDraw>(&item.shape)) {
                    labels.push_back(item.source + " " + text->text);
                }
                if (item.source == "Cover") {
                    EXPECT_EQ(entry, 1) << "the cover in frame " << frame;
                }
                if (std::find(boosters.begin(), boosters.end(), item.source) == boosters.end()) {
                    continue;
                }
                ++boostersDrawn;
                const ScreenBox box = BoxOfItem(item);
                EXPECT_TRUE(box.minX >= -0.5f && box.maxX <= kWidth + 0.5f)
                    << item.source << " from x " << box.minX << " in frame " << frame;
            }
            // The display draws all at once, showing this game: empty labels draw nothing.
            const bool level = std::count(labels.begin(), labels.end(),
                                          "LevelText LEVEL " + std::to_string(entry == 1 ? 1 : 3));
            EXPECT_EQ(std::count_if(labels.begin(), labels.end(),
                                    [](const std::string& label) {
                                        return label.starts_with("LevelText") ||
                                               label.starts_with("CountdownText") ||
                                               label.starts_with("CoinText");
                                    }),
                      level ? 3 : 0)
                << "frame " << frame << ": " << ::testing::PrintToString(labels);
        }
        EXPECT_GT(boostersDrawn, 0);
    }
}

// The game screen drawn offscreen at 540 x 960 with a new game of `difficulty`, `frames` after
// its load (by default past the camera's zoom); null when no offscreen backend opens.
std::unique_ptr<Backend> OpenGameScreen(DifficultLevel difficulty, int frames = 90) {
    std::unique_ptr<Backend> backend = OpenOffscreenRun();
    if (!backend) {
        return nullptr;
    }
    Settings::SetSaveMode(difficulty == DifficultLevel::Hard ? 1 : 0);
    Routines::StartGlobal(framework::SceneManager::Instance()->LoadSceneAsync(
        kTimeModeScene, pawpair::testing::LaunchOptions(difficulty, false)));
    for (int frame = 0; frame < frames; ++frame) {
        backend->Step();
    }
    return backend;
}

// Whether the frame last drawn holds an item of an object of that name.
bool DrawsFrom(World& world, const std::string& source) {
    const std::vector<DrawItem>& items = world.Service<FrameRenderer>().lastFrame().items;
    return std::any_of(items.begin(), items.end(),
                       [&source](const DrawItem& item) { return item.source == source; });
}

// Nothing shows through the start-up cover, not even at its corners.
TEST(TimeModeSceneShot, TheStartUpCoverHidesTheScreenToItsCorners) {
    PAWPAIR_SKIP_ON_WEB("painter");
    std::unique_ptr<Backend> backend = OpenGameScreen(DifficultLevel::Normal, 0);
    ASSERT_TRUE(backend);
    World& world = backend->world();
    int covered = 0;
    for (int frame = 0; frame < 20; ++frame) {
        backend->Step();
        if (!DrawsFrom(world, "Cover")) {
            continue;
        }
        ++covered;
        const std::optional<PixelImage> image = backend->Capture();
        ASSERT_TRUE(image);
        const Rgba8 middle = image->At(270, 480);
        for (const auto& [x, y] : {std::pair{0, 0}, {539, 0}, {0, 959}, {539, 959}, {20, 915}}) {
            const Rgba8 corner = image->At(x, y);
            EXPECT_TRUE(corner.r == middle.r && corner.g == middle.g && corner.b == middle.b)
                << "frame " << frame << " at " << x << "," << y;
        }
    }
    EXPECT_GT(covered, 0);
}

// Draws the game screen offscreen once; the picture goes to PAWPAIR_SCREENSHOT_DIR when set.
TEST(TimeModeSceneShot, TheGameScreenDrawsOffscreen) {
    PAWPAIR_SKIP_ON_WEB("painter");
    std::unique_ptr<Backend> backend = OpenGameScreen(DifficultLevel::Hard);
    ASSERT_TRUE(backend);
    const char* folder = std::getenv("PAWPAIR_SCREENSHOT_DIR");
    const std::filesystem::path file =
        std::filesystem::path{folder ? folder : std::filesystem::temp_directory_path().string()} /
        "time_mode_scene.png";
    EXPECT_TRUE(backend->SaveScreenshot(file));
    if (!folder) {
        std::filesystem::remove(file);
    }
}

// The mean colour of the 5 x 5 pixels around an engine screen point (y up).
Color MeanAround(const PixelImage& image, Vector3 point) {
    Color sum{0, 0, 0, 0};
    const int cx = static_cast<int>(point.x);
    const int cy = image.height() - 1 - static_cast<int>(point.y);
    for (int y = cy - 2; y <= cy + 2; ++y) {
        for (int x = cx - 2; x <= cx + 2; ++x) {
            const Rgba8 pixel = image.At(x, y);
            sum = {sum.r + pixel.r / 25.0f, sum.g + pixel.g / 25.0f, sum.b + pixel.b / 25.0f, 1};
        }
    }
    return sum;
}

// A selected tile stands out from its neighbours however far its model has rocked: the corners of
// its base, which the model never covers, differ plainly from a resting tile's.
TEST(TimeModeSceneShot, TheSelectedTileStandsOutFromItsNeighbours) {
    PAWPAIR_SKIP_ON_WEB("painter");
    std::unique_ptr<Backend> backend = OpenGameScreen(DifficultLevel::Normal);
    ASSERT_TRUE(backend);
    World& world = backend->world();
    const auto* view = world.FindObjectOfType<MapUI>();
    const auto* camera = world.FindObjectOfType<Camera>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(camera, nullptr);
    const std::optional<Vector2> tapped = view->CellScreenPoint(3, 3);
    ASSERT_TRUE(tapped);
    backend->PostPointer(PointerPhase::Down, *tapped);
    backend->PostPointer(PointerPhase::Up, *tapped);
    backend->Step();
    ASSERT_EQ(view->firstSelectCell(), (Cell{3, 3}));

    // The lower-left corner of a tile's base: in world units, a resting base reaches 2.27 from
    // its centre and its model 1.76, so 1.8 along both axes is base that no rocking model covers.
    const auto corner = [&](int32_t row, int32_t col) {
        const GameObject* tile = view->TileAt(row, col);
        return camera->WorldToScreenPoint(tile->transform().position() + Vector3{-1.8f, -1.8f, 0});
    };
    for (const int frames : {15, 15, 30}) {
        for (int frame = 0; frame < frames; ++frame) {
            backend->Step();
        }
        const std::optional<PixelImage> image = backend->Capture();
        ASSERT_TRUE(image);
        const Color selected = MeanAround(*image, corner(3, 3));
        for (const Cell neighbour : {Cell{3, 2}, Cell{3, 4}, Cell{2, 3}}) {
            SCOPED_TRACE(neighbour.ToString());
            const Color resting = MeanAround(*image, corner(neighbour.row, neighbour.col));
            EXPECT_GT(std::abs(selected.r - resting.r) + std::abs(selected.g - resting.g) +
                          std::abs(selected.b - resting.b),
                      90);
        }
    }
}

// Whether the frame last drawn shows `text`.
bool Draws(World& world, const std::string& text) {
    for (const DrawItem& item : world.Service<FrameRenderer>().lastFrame().items) {
        if (const auto* label = std::get_if<TextDraw>(&item.shape); label && label->text == text) {
            return true;
        }
    }
    return false;
}

// A board where no two tiles are alike is dead, and no reshuffle can mend it: the notice shows
// over it until the fresh board the reshuffle gives up for is dealt. The picture of the notice
// goes to PAWPAIR_SCREENSHOT_DIR when set.
TEST(TimeModeSceneShot, ADeadBoardShowsTheShuffleNoticeUntilItsTilesChange) {
    PAWPAIR_SKIP_ON_WEB("painter");
    std::unique_ptr<Backend> backend = OpenGameScreen(DifficultLevel::Normal);
    ASSERT_TRUE(backend);
    World& world = backend->world();
    auto* view = world.FindObjectOfType<MapUI>();
    auto* manager = world.FindObjectOfType<TimeModeManager>();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(manager, nullptr);
    backend->Step();
    EXPECT_FALSE(Draws(world, ShuffleNotice::kText));

    Matrix board = *manager->level().matrix();
    int32_t kind = 0;
    for (int32_t r = 1; r < board.Rows() - 1; ++r) {
        for (int32_t c = 1; c < board.Cols() - 1; ++c) {
            board(r, c) = ++kind;
        }
    }
    pawpair::testing::LevelOf(*manager).PlaceBoard(board);
    view->Initialize(manager->level().matrix(), *manager,
                     static_cast<int>(manager->GetGameStrategy(manager->level().level())));
    manager->FinishMatching();
    backend->Step();
    EXPECT_EQ(manager->state(), GameState::ResetMap);
    EXPECT_TRUE(Draws(world, ShuffleNotice::kText));
    if (const char* folder = std::getenv("PAWPAIR_SCREENSHOT_DIR")) {
        EXPECT_TRUE(backend->SaveScreenshot(std::filesystem::path{folder} / "shuffle_notice.png"));
    }

    for (int frame = 0; frame < 120; ++frame) {
        backend->Step();
    }
    EXPECT_EQ(manager->state(), GameState::EnterLevel);
    EXPECT_FALSE(Draws(world, ShuffleNotice::kText));
}

}  // namespace
}  // namespace pawpair::content
