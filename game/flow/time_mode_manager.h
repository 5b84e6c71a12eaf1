#pragma once

#include <cstdint>
#include <vector>

#include "game/flow/game_manager.h"

namespace pawpair {

// The game manager the game scenes run with: each level has a countdown that depends on the
// difficulty and the level, is won when the board is empty and lost when the time runs out, and
// every removed pair scores increaseScore points.
class TimeModeManager : public GameManager {
  public:
    // Time limits, seconds.
    static constexpr int32_t timeNormalMax = 135;
    static constexpr int32_t timeHardMax = 360;
    static constexpr int32_t timeNormalMin = 90;
    static constexpr int32_t timeHardMin = 180;
    // Seconds lost per level from level 10 on.
    static constexpr int32_t kNormalStep = 5;
    static constexpr int32_t kHardStep = 10;
    static constexpr float kTutorialTime = 9999999;

    // Every game, new or resumed, starts with three extra-time boosters until a saved count is
    // restored, and with the starting limit of its difficulty as the previous level's limit.
    void Initialize(const GeneralOptions& options, GameScene& scene) override;
    // Sizes and deals the level's board with every kind of its theme and sets its time limit.
    void NewGame() override;
    using GameManager::DoPair;
    // The strategy's removal, then increaseScore more points; a pair adds no time.
    std::vector<Cell> DoPair(const Cell& cell1, const Cell& cell2) override;
    // Ends the level on an empty board, or shows a dead board and reshuffles it; nothing once the
    // level has been won or lost.
    void CheckGameState() override;

    // The next level straight away, for the scene's controls.
    void NextLevel();
    // No cell of the board, border ring included, holds a tile.
    bool IsWin() const;
    // The limit of a Normal level from its number alone: 240, 225, 210, 210 for levels 1 to 4,
    // 195 for 5 to 9, 135 otherwise.
    static int32_t GetTimeNormal(int32_t forLevel);

  protected:
    // The countdown: it stands still while paused and once the level has been won or lost.
    void Update() override;
    void RegisterStateHandlers(StateHandlerTable& table) override;

  private:
    // Resumes the saved level with its score and boosters on a fresh board and a full limit.
    void StateMachineEnter_LoadSavedGame(GameState previous, const GeneralOptions* options);
    float NewLevelTime() const;
    float ResumedLevelTime() const;
};

}  // namespace pawpair
