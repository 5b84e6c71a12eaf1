#pragma once

#include <optional>
#include <string>

#include "engine/routine/routine.h"
#include "game/common/difficult_level.h"
#include "game/common/game_mode.h"
#include "game/common/general_options.h"
#include "game/framework/scene/base_scene.h"

namespace pawpair {

// The home screen's controller, on the root object "Home". Once the player has chosen a way of
// playing (a Normal or a Hard time game), every start of the home screen goes straight back into
// that game, resuming it when it has a save; until then its two buttons make the choice.
class HomeScene final : public framework::BaseScene {
  public:
    static constexpr const char* kSceneName = "Home";
    static constexpr const char* kMiniGameEvent = "MiniGame";
    static constexpr const char* kClassicGameEvent = "ClassicGame";

    // The difficulty last chosen here.
    DifficultLevel difficultLevel = DifficultLevel::Normal;
    // The mode the difficulty buttons launch.
    GameMode gameMode = GameMode::Leisure;

    // The scene of each game mode; none for a value outside the four.
    static std::optional<std::string> SceneOf(GameMode mode);
    // The three launch options of a game, in the order difficulty, mode, resume.
    static GeneralOptions LaunchOptions(GameMode mode, DifficultLevel difficulty, bool isSavedGame);

    // Waits one frame; the options are not used.
    engine::Routine Initialize(GeneralOptions options) override;

    // Loads the scene of `mode` with its launch options through the scene switcher, on the
    // process-wide runner so that the switch outlives this scene; nothing for an unknown mode.
    void LoadGame(GameMode mode, DifficultLevel difficulty, bool isSavedGame);
    // That launch, for the frames of this screen that start games.
    static void Launch(GameMode mode, DifficultLevel difficulty, bool isSavedGame);
    // Resumes the saved game of the current play mode, if it has one, and lowers its flag.
    void LoadSavedGame();
    // The Normal time game: the first press of a visit chooses it and starts a new game.
    void OnDynamic();
    // The Hard time game, likewise.
    void OnClassic();
    void OnClickNormalDifficulLevel();
    void OnClickHardDifficulLevel();
    void OnPlayClick() {}
    // Opens the first-run tutorial (Tutorial2) on this screen's frame stack.
    void ShowDemo();
    // Opens the tutorial offer (Demo), which leads to the guided tutorial game.
    void OpenDemo();

    // A way of playing was pressed in this visit.
    bool clicked() const { return clicked_; }

  protected:
    void Start() override;
    // The back key leaves the game at once.
    void Update() override;

  private:
    // The start-up sequence: straight back into the chosen way of playing, then the music.
    engine::Routine StartUp();
    void ChooseTimeGame(int32_t saveMode, const char* event, DifficultLevel difficulty);

    bool clicked_ = false;
};

}  // namespace pawpair
