#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "engine/scene/scenes.h"
#include "game/common/general_options.h"
#include "game/framework/scene/i_scene_manager.h"

namespace pawpair::framework {

enum class SceneManagerState : uint8_t { Normal = 0, InTransition = 1 };

// The run's scene switcher, the first one created in its world, on an object that survives scene
// loads. A switch loads the scene over several frames, then starts the Initialize routine of the
// IScene controller on the root object named like the scene, with the caller's options plus
// "previousScene". While a switch runs, further requests are dropped. It also flushes the player's
// store to disk whenever the app is paused, resumed or closed.
//   engine::Routines::StartGlobal(SceneManager::Instance()->LoadSceneAsync("Home"));
class SceneManager final : public engine::Component, public ISceneManager {
  public:
    static constexpr float kLoadPollSeconds = 0.5f;

    // The current world's first switcher; null before that or once it is gone.
    static SceneManager* Instance();

    // Waits one frame; the options are not used.
    engine::Routine Initialize(GeneralOptions options) override;
    engine::Routine LoadSceneAsync(std::string sceneName,
                                   std::optional<GeneralOptions> options = std::nullopt,
                                   LoadSceneMode mode = LoadSceneMode::Single,
                                   engine::WeakRef<LoadingBar> loadingBar = {}) override;

    SceneManagerState state() const { return state_; }
    // The current world's switcher is loading a scene, so a switch asked for now would be dropped.
    static bool Switching();
    // Options of the switch in progress; none outside a switch.
    const std::optional<GeneralOptions>& sceneOptions() const { return sceneOptions_; }
    // The scene reached by the last managed switch.
    const std::string& mCurScene() const { return mCurScene_; }
    // The scene being loaded; empty outside a switch.
    const std::string& nextScene() const { return nextScene_; }

  protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

  private:
    void CompleteTransition();

    std::optional<GeneralOptions> sceneOptions_;
    SceneManagerState state_ = SceneManagerState::Normal;
    std::string mCurScene_;
    std::string nextScene_;
    std::shared_ptr<engine::SceneLoad> curAsync_;
    engine::WeakRef<LoadingBar> loadingBar_;
};

}  // namespace pawpair::framework
