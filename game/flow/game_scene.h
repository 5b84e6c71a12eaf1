#pragma once

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "game/common/general_options.h"
#include "game/common/scene_names.h"
#include "game/flow/game_scene_frames.h"
#include "game/framework/scene/base_scene.h"

namespace pawpair {

class GameManager;

// The game scene's controller: it starts the scene's game manager with the launch options and
// handles the pause and exit buttons.
class GameScene : public framework::BaseScene {
  public:
    static constexpr const char* kExitTitle = "Are you sure you want to exit?";
    static constexpr const char* kExitYes = "OK";
    static constexpr const char* kExitNo = "NO";

    // Run by the scene switcher once the scene is in: starts the manager, then waits one frame.
    engine::Routine Initialize(GeneralOptions options) override;

    // Opens the in-game pause dialog.
    void OnPauseClick();
    // Ends the explicit pause and closes `dialog` with the scene's dialog animation.
    void OnResumeClick(engine::GameObject& dialog);
    // Asks whether to leave; yes saves the game, marks the introduction as done and loads the
    // home scene in place of this one; no only closes the question.
    void OnExitClick();
    // The back key of a phone (Escape), and the keyboard's pause key (P): the top frame's back
    // action when a frame is open (the pause dialog's is Resume), otherwise the pause dialog, as
    // the pause button opens it. It never leaves the game; the exit question does.
    void OnBackKey();

    // Set by the scene's builder.
    engine::WeakRef<GameManager> gameManager;
    GameSceneFrames frames;

  protected:
    // While the application is paused (behind a shown video, which takes the key itself) the
    // back key is not the game's.
    void Update() override;

  private:
    void LeaveForHome();
};

}  // namespace pawpair
