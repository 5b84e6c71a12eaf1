#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"

namespace pawpair::engine {

// Fills a new scene: `root` is its root object, already named like the scene; more roots can be
// added through root.scene(). Nothing built here is awake until the scene is loaded.
using SceneBuilder = std::function<void(GameObject& root)>;

// A load in progress. Progress climbs by a step each frame and reaches 1 together with isDone,
// in the frame whose end brings the new scene in.
class SceneLoad {
  public:
    explicit SceneLoad(std::string sceneName) : sceneName_{std::move(sceneName)} {}

    const std::string& sceneName() const { return sceneName_; }
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // Runs once the scene is in (at once when it already is).
    void OnCompleted(std::function<void()> onCompleted);

  private:
    friend class SceneLoader;
    void Complete();

    std::string sceneName_;
    float progress_ = 0;
    bool done_ = false;
    int framesWaited_ = 0;
    std::vector<std::function<void()>> onCompleted_;
};

// Scenes registered by name, loaded into the current world, replacing its active scene; objects
// marked DontDestroyOnLoad stay.
class Scenes {
  public:
    // Frames an asynchronous load takes, so that its progress can be watched.
    static constexpr int kAsyncLoadFrames = 4;

    static void Register(std::string name, SceneBuilder builder);
    static bool IsRegistered(std::string_view name);
    // Builds the scene now and brings it in at once between frames, or at the end of the current
    // frame. False, with an error, for a name that is not registered.
    static bool Load(std::string_view name);
    // Null, with an error, for a name that is not registered.
    static std::shared_ptr<SceneLoad> LoadAsync(std::string_view name);
    static const std::string& activeSceneName();
};

}  // namespace pawpair::engine
