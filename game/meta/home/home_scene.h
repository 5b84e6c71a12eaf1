#pragma once

#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "game/common/difficult_level.h"
#include "game/common/game_mode.h"
#include "game/common/general_options.h"
#include "game/common/scene_names.h"
#include "game/framework/scene/base_scene.h"

namespace pawpair {

// The home screen's controller, on the root object "Home". At the program's first scene, once the
// player has chosen a way of playing (a Normal or a Hard time game), the home screen goes straight
// back into that game, resuming it when it has a save. Entered from a game it shows itself and
// waits: Continue resumes the game just left, the way-of-playing buttons start anew.
class HomeScene final : public framework::BaseScene {
  public:
    static constexpr const char* kMiniGameEvent = "MiniGame";
    static constexpr const char* kClassicGameEvent = "ClassicGame";
    static constexpr const char* kPreviousSceneOption = "previousScene";
    static constexpr const char* kOpenPetShopEvent = "Open_Shop_Pet";

    // The difficulty last chosen here.
    DifficultLevel difficultLevel = DifficultLevel::Normal;
    // The mode the difficulty buttons launch.
    GameMode gameMode = GameMode::Leisure;
    // The Continue button: shown while the chosen way of playing has a game to resume.
    engine::WeakRef<engine::GameObject> playButton;

    // The scene of each game mode; none for a value outside the four.
    static std::optional<std::string> SceneOf(GameMode mode);
    // The three launch options of a game, in the order difficulty, mode, resume.
    static GeneralOptions LaunchOptions(GameMode mode, DifficultLevel difficulty, bool isSavedGame);
    // The difficulty the stored way of playing launches: Normal for 0, Hard for any other.
    static DifficultLevel DifficultyOfSaveMode(int32_t saveMode);
    // A way of playing has been chosen and its save set has a game to resume.
    static bool CanContinue();

    // Notes the scene the switch came from, then waits one frame.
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
    // The Continue button: into the chosen way of playing as the first scene of a run goes,
    // resuming its save.
    void OnContinueClick();
    // Opens the first-run tutorial (Tutorial2) on this screen's frame stack.
    void ShowDemo();
    // Opens the tutorial offer (Demo), which leads to the guided tutorial game.
    void OpenDemo();
    // The lucky wheel (WheelUI) on this screen's frame stack.
    void OpenWheel();
    // The settings dialog (the sound switches, rate and share) on the home screen's frame stack.
    void OpenSetting();
    // The pet shop (PetUI) on this screen's frame stack.
    void OpenPet();
    void OnSettingClick(engine::GameObject& dialog);
    void OnCloseDialogClick(engine::GameObject& dialog);
    void rate();
    // The store page's address in the system's share sheet.
    void ShareIntent();
    // The scene "Online" at once, past the scene switcher; no button leads there.
    void loadScenesOnline();

    // A way of playing was pressed, or passed through into, in this visit.
    bool clicked() const { return clicked_; }
    // This visit came from another scene of the game rather than starting the run.
    bool enteredFromGame() const { return enteredFromGame_; }

  protected:
    void Awake() override;
    void Start() override;
    // The back key: the top frame's back action (its close; a frame that waits for a choice
    // stays) while one is open, else the game quits at once, saving as every quit does.
    void Update() override;

  private:
    // The start-up sequence: the tutorial for a new player, straight back into the chosen way of
    // playing at the run's first scene, then the music.
    engine::Routine StartUp();
    // Launches the chosen way of playing, resuming its save; once per visit.
    void ContinueChosenGame();
    void ChooseTimeGame(int32_t saveMode, const char* event, DifficultLevel difficulty);
    void ShowContinue();

    bool clicked_ = false;
    bool enteredFromGame_ = false;
};

}  // namespace pawpair
