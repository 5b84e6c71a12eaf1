/*
 * Carries out one scene switch at a time as a two-state machine shared by a routine and the
 * per-frame update. LoadSceneAsync starts the load and stores the request in members; from then on
 * it merely waits. Update feeds the loading bar and watches the same load, and CompleteTransition
 * clears the request and starts the new scene's controller.
 */
#include "game/framework/scene/scene_manager.h"

#include <utility>

#include "engine/core/world.h"
#include "engine/routine/routines.h"
#include "game/common/prefs_store.h"
#include "game/framework/scene/i_scene.h"
#include "game/framework/scene/loading_bar.h"
#include "game/framework/singletons/first_instance.h"

namespace pawpair::framework {
SceneManager* SceneManager::Instance() {
    return CurrentInstance<SceneManager>();
}

bool SceneManager::Switching() {
    const SceneManager* switcher = Instance();
    return switcher != nullptr && switcher->state_ == SceneManagerState::InTransition;
}

void SceneManager::Awake() {
    ClaimFirstInstance(*this);
}

engine::Routine SceneManager::Initialize(GeneralOptions /*options*/) {
    co_await engine::NextFrame();
}

engine::Routine SceneManager::LoadSceneAsync(std::string sceneName,
                                             std::optional<GeneralOptions> options,
                                             LoadSceneMode /*mode*/,
                                             engine::WeakRef<LoadingBar> loadingBar) {
    if (state_ == SceneManagerState::InTransition) {
        co_return;
    }
    std::shared_ptr<engine::SceneLoad> load = engine::Scenes::LoadAsync(sceneName);
    if (!load) {
        // The loader has reported the unknown name; staying Normal keeps later switches possible.
        co_return;
    }
    sceneOptions_ = std::move(options).value_or(GeneralOptions{});
    sceneOptions_->Set("previousScene", engine::Scenes::activeSceneName());
    nextScene_ = std::move(sceneName);
    curAsync_ = load;
    loadingBar_ = loadingBar;
    // Set after curAsync_ is filled, because Update uses that pointer without a null check in this
    // state.
    state_ = SceneManagerState::InTransition;
    // Only the local load is touched from here on: the switcher may be gone when this resumes.
    while (!load->isDone()) {
        // With a poll of 0.5 seconds, a load that ends at 0.6 is noticed here at about 1.0, while
        // Update acts on its next run, so the controller can start before this routine ends.
        co_await engine::WaitSeconds(kLoadPollSeconds);
    }
}

void SceneManager::Update() {
    if (state_ != SceneManagerState::InTransition) {
        return;
    }
    // The bar is optional and weakly held: without one the load goes on just the same.
    if (LoadingBar* bar = loadingBar_.Get()) {
        bar->FillAmount(curAsync_->progress());
    }
    if (!curAsync_->isDone()) {
        return;
    }
    CompleteTransition();
}

void SceneManager::CompleteTransition() {
    state_ = SceneManagerState::Normal;
    // Looked up before nextScene_ is moved from below. A missing root or controller still ends the
    // switch, with nothing to start.
    engine::GameObject* root = engine::World::Current().activeScene().FindRoot(nextScene_);
    IScene* controller = root != nullptr ? root->GetComponent<IScene>() : nullptr;
    GeneralOptions options = std::move(sceneOptions_).value_or(GeneralOptions{});
    // Moving the value out leaves the optional engaged, so this reset is what makes sceneOptions()
    // report none again.
    sceneOptions_.reset();
    mCurScene_ = std::move(nextScene_);
    nextScene_.clear();
    curAsync_.reset();
    loadingBar_.Reset();
    // Last: the controller may ask for the next switch at once, which this one must not undo.
    if (controller != nullptr) {
        engine::Routines::StartGlobal(controller->Initialize(std::move(options)));
    }
}

void SceneManager::OnApplicationPause(bool /*paused*/) {
    PrefsStore::Save();
}

void SceneManager::OnApplicationQuit() {
    PrefsStore::Save();
}

}  // namespace pawpair::framework
