/*
 * Registers two small scenes and loads them through the public functions in a headless world. The
 * tests look at the object tree after a direct load, at the progress of an asynchronous one frame
 * by frame, and at the errors for unknown names. Registering again in each test is harmless, since
 * a later builder replaces the earlier one of that name.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/backend/headless/headless_driver.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"

namespace pawpair::engine {
namespace {

using ::testing::ElementsAre;

struct Controller : Component {
    explicit Controller(std::string text) : label{std::move(text)} {}
    std::string label;
    std::string seenInAwake;
    // Copies the label as it is when the component wakes, which shows whether the builder had
    // finished by then.
    void Awake() override { seenInAwake = label; }
};

void RegisterScenes() {
    Scenes::Register("Home", [](GameObject& root) {
        // The label is changed after the component is added; Awake must see the new text, not the
        // constructor's.
        root.AddComponent<Controller>("set before awake").label = "home controller";
        root.CreateChild("Frames");
        root.scene()->CreateRoot("Camera");
    });
    Scenes::Register("TimeModeScene",
                     [](GameObject& root) { root.AddComponent<Controller>("game"); });
}

TEST(Scenes, LoadAtOnceBuildsTheSceneWithARootNamedLikeIt) {
    RegisterScenes();
    HeadlessDriver driver;
    ASSERT_TRUE(Scenes::Load("Home"));
    EXPECT_EQ(Scenes::activeSceneName(), "Home");
    Scene& scene = driver.world().activeScene();
    // "Home" and "Camera" are roots; "Frames" is a child and not counted.
    ASSERT_EQ(scene.rootCount(), 2u);
    GameObject* root = scene.FindRoot("Home");
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->FindChild("Frames"), nullptr);
    EXPECT_EQ(root->GetComponent<Controller>()->seenInAwake, "home controller");
}

TEST(Scenes, AsyncLoadReportsProgressOverFramesAndKeepsSurvivors) {
    RegisterScenes();
    HeadlessDriver driver;
    Scenes::Load("Home");
    GameObject& keeper = driver.world().CreateObject("SceneManager");
    DontDestroyOnLoad(keeper);
    WeakRef<GameObject> oldRoot = driver.world().activeScene().FindRoot("Home");

    std::shared_ptr<SceneLoad> load = Scenes::LoadAsync("TimeModeScene");
    ASSERT_NE(load, nullptr);
    int completions = 0;
    load->OnCompleted([&] { ++completions; });
    std::vector<float> progress{load->progress()};
    while (!load->isDone()) {
        // The old scene stays active for as long as the load is not done.
        EXPECT_EQ(Scenes::activeSceneName(), "Home");
        driver.Step();
        progress.push_back(load->progress());
    }
    // One reading before the first step and one after each of the four frames.
    EXPECT_THAT(progress, ElementsAre(0.0f, 0.25f, 0.5f, 0.75f, 1.0f));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Scenes::activeSceneName(), "TimeModeScene");
    // The weak reference is empty because the old scene's root was destroyed with the change.
    EXPECT_FALSE(oldRoot);
    EXPECT_EQ(FindObjectOfType<Controller>()->label, "game");
    EXPECT_EQ(driver.world().persistentScene().FindRoot("SceneManager"), &keeper);
    EXPECT_TRUE(keeper.activeInHierarchy());
}

TEST(Scenes, UnknownNamesAreReported) {
    HeadlessDriver driver;
    ScopedLogCapture capture;
    EXPECT_FALSE(Scenes::Load("Nowhere"));
    EXPECT_EQ(Scenes::LoadAsync("Nowhere"), nullptr);
    // Each refused call logs exactly one error.
    EXPECT_EQ(capture.Lines().size(), 2u);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Scenes : no scene named Nowhere is registered"));
    EXPECT_EQ(Scenes::activeSceneName(), "Untitled");
}

}  // namespace
}  // namespace pawpair::engine
