#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "engine/routine/routines.h"
#include "game/board/cell.h"
#include "game/board/game_strategy.h"
#include "game/board/matrix.h"
#include "game/common/difficult_level.h"
#include "game/common/game_mode.h"
#include "game/common/game_state.h"
#include "game/common/general_options.h"
#include "game/flow/custom_fsm_manager.h"
#include "game/flow/i_map_ui.h"

namespace pawpair {

class GameScene;

// A pair the manager accepted: the path the view draws (the corners of at most three segments,
// first cell to second) and every cell the collapse changed, which the view refreshes.
struct PairMatch {
    std::vector<Cell> cellsOnLine;
    std::vector<Cell> movedCells;
};

// What pressing a booster leads to. Applied: the count was spent and the manager's part done, the
// view shows the result. OfferVideo: the count is 0, so the view offers a rewarded video for one
// use. Refused: nothing happens.
enum class BoosterUse { Refused, Applied, OfferVideo };

// The controller of one game in the game scene: it sizes and deals the board, picks the level's
// collapse strategy, owns the level's state machine, applies accepted pairs, reshuffles a dead
// board, ends levels and the game, and saves the game's progress whenever the app is interrupted.
// The board view (mapUI) draws what it holds and reports the player's pairs back to it.
//
// The state handlers (StateMachineEnter_StartGame and so on) are registered by name; a subclass
// replaces one by registering its own under the same name after calling RegisterStateHandlers of
// this class.
class GameManager : public engine::Component, public StateMachineOwner {
  public:
    // The launch options, each required and of exactly this type: DifficultLevel, GameMode, bool.
    static constexpr const char* kDifficultLevelOption = "difficultLevel";
    static constexpr const char* kGameModeOption = "gameMode";
    static constexpr const char* kIsSavedGameOption = "isSavedGame";
    static constexpr float kReviveSeconds = 60;
    // How long a dead board stays on screen, untouchable, before it is reshuffled.
    static constexpr float kResetMapNoticeSeconds = 2;
    // Reshuffle passes before a dead board is replaced by a freshly dealt one, and deals before
    // giving up; a pass finds a pair on almost every real board.
    static constexpr int kMaxReshufflePasses = 100;
    static constexpr int kMaxFallbackDeals = 10;
    static constexpr int32_t kCoinsPerLevel = 50;
    // A shuffle needs at least this many tiles on the board.
    static constexpr int kMinShuffleTiles = 3;

    // The current world's cached manager, or the first one found in its loaded scenes; null when
    // there is none.
    static GameManager* Instance();

    // Called by the game scene once the scene is loaded: reads the launch options, sizes the board
    // and starts the state machine, at LoadSavedGame or StartGame. A missing launch option is
    // reported and nothing starts.
    virtual void Initialize(const GeneralOptions& options, GameScene& scene);
    // Rows and columns, border ring included, for the difficulty at the current level.
    void SetupRowColOfBoard(DifficultLevel difficulty);
    // A new board for the current level.
    virtual void NewGame();
    // Levels cycle through the nine strategies; the tutorial always uses Normal. A level below 1
    // counts as level 1.
    GameStrategy GetGameStrategy(int32_t forLevel) const;
    // Applies the level's strategy to the board: the pair goes and tiles slide. Returns the cells
    // it changed (the strategy's report); none without a board or strategy.
    virtual std::vector<Cell> DoPair(const Cell& cell1, const Cell& cell2);
    std::vector<Cell> DoPair(Matrix& board, const Cell& cell1, const Cell& cell2) const;
    // Ends the level or reshuffles in the time mode; run by FinishMatching.
    virtual void CheckGameState() {}

    // The level takes the player's taps: EnterLevel, not paused, time left.
    bool TakesTaps() const;
    // The board view's second tap. When the two cells connect on the board, the level enters
    // Matching, a copy of the board goes on the undo stack and DoPair removes the pair; none,
    // changing nothing, when they do not connect or the level is not in EnterLevel.
    std::optional<PairMatch> TryMatch(const Cell& first, const Cell& second);
    // After a removal has been shown, and after every layout of a board: the state check, then a
    // level still Matching takes taps again (EnterLevel).
    void FinishMatching();
    // From the win dialog: the next level, only out of EndLevel (logged otherwise).
    void ContinueToNextLevel();

    // The undo stack: the board as it was before each accepted pair, the last on top. Emptied
    // whenever a board is laid out.
    const std::vector<Matrix>& matrixCache() const { return matrixCache_; }
    void ResetCache();
    // Puts the top of the undo stack back into the shared board and finds its pair again; false
    // when the stack is empty.
    bool Revert();

    // The boosters. Counts go through the profile's Add and Spend operations only; each acts
    // only while the level is in EnterLevel, and each logs "booster" when it is pressed to some
    // effect. The hint's own showing is the view's: Applied means a hint may be shown, which
    // then spends one through decreaseSearchNum. `hintShowing`: the markers are up, so a
    // player out of hints is not offered a video.
    BoosterUse UseHint(bool hintShowing);
    // Spends a shuffle and reshuffles (ResetMap); refused with fewer than kMinShuffleTiles tiles.
    BoosterUse UseShuffle();
    // Spends an undo and reverts; refused with an empty undo stack.
    BoosterUse UseRevert();
    // One extra-time booster of this game: `time` seconds more, never beyond matchTime; false,
    // changing nothing, outside EnterLevel or with none left.
    bool addTime(float time);
    // The two cells of the current hint pair, or none.
    std::optional<std::pair<Cell, Cell>> HintPair() const;

    // The won level's reward and progress, once per level, when the win is shown: level x
    // kCoinsPerLevel coins on its first win (a level below the stored LevelSave was won before
    // and pays nothing), LevelSave raised to the next level, and the game to resume at the next
    // level with this score, all in one store transaction, flushed. Returns the coins paid.
    int32_t PayWin();
    // What the last win paid; 0 before any.
    int32_t LevelPaid() const { return levelPaid_; }
    // The level in EndLevel has had its PayWin.
    bool WinPaid() const { return winPaid_; }
    // The lost level's progress, when the loss is shown: the saved game is dropped and the next
    // new game starts at this level (LevelSave never decreases), flushed.
    void StoreLoss();
    // Before the pause dialog's replay: the new game starts at this level (LevelSave never
    // decreases, so a profile already past it starts where it stands).
    void StoreReplayLevel();
    // Reshuffles a dead board until a pair exists; a board that no reshuffle can mend is replaced
    // by a fresh deal for the level (both logged).
    void ResetMap();
    // ResetMap after the board was shown as dead for kResetMapNoticeSeconds, in state ResetMap.
    // Started on this manager; does nothing once the level has ended meanwhile. RESET_MAP_NOTICE
    // goes out with true as the wait begins and with false once the tiles swapped or the wait
    // ended otherwise.
    engine::Routine ResetMapWithNotice();
    void Swap(const Cell& cell1, const Cell& cell2);
    // The path between the two cells on the board, empty when they do not connect.
    std::vector<Cell> CheckPairTwoCell(const Cell& cell1, const Cell& cell2) const;
    // The current hint pair as "(r,c)-(r,c)", for the board view's debugging label; empty when
    // there is none.
    void UpdateGuide();
    const std::string& guide() const { return guide_; }
    void decreaseSearchNum();

    // The shuffle and hint boosters of the profile (Settings, whose writes raise SHUFFE_CHANGE
    // and SEARCH_CHANGE once).
    int32_t ShuffeNum() const;
    int32_t SearchNum() const;
    // The extra-time boosters left in this game; writing dispatches TIME_CHANGE.
    int32_t TimeNum() const { return timeNum; }
    void SetTimeNum(int32_t value);

    // Paused explicitly, by any open frame of the scene's frame stack or while the application is
    // paused (the window out of focus, a video showing): no taps, no countdown.
    bool IsPause() const;
    // The state of the level; Entry until the game has started.
    GameState state() const;

    // Stores the running game in the profile of the current play mode, with the remaining time
    // in whole seconds; the board itself is not stored. A game that never started, or the
    // tutorial, stores nothing. A won level whose win has been paid is stored as the next level,
    // so that resuming does not replay it. The game and its resume flag (raised, but for a lost
    // level) are written in one store transaction.
    void SaveGame();
    void SetGameOver();
    // Adds kReviveSeconds; out of EndGame, the level goes on where it stopped.
    void Revive();
    // A fresh board for the current level. For the scene's controls; `obj` is not read.
    void forlife(const std::any& obj);

    std::shared_ptr<Matrix> matrix;
    engine::WeakRef<IMapUI> mapUI;
    // Cells at or below it count as empty in a reshuffle.
    int32_t notBarrier = 0;
    float remainTime = 0;  // seconds
    // The pair found by the last available-pair check: zero or one entry, cell id to cell id.
    std::map<int32_t, int32_t> currentPairCellIds;
    int32_t level = 1;
    int32_t score = 0;
    std::unique_ptr<IGameStrategy> gameStrategy;
    int32_t timeNum = 0;
    engine::WeakRef<CustomFSMManager<GameState>> fsm;
    // Changes the level's state; every other part changes it through this.
    StateMachineChangeDelegate StateMachineChange;
    int32_t row = 10;  // border ring included
    int32_t col = 16;
    GameMode gameMode = GameMode::Leisure;
    DifficultLevel difficultLevel = DifficultLevel::Normal;
    bool isPause = false;
    bool isSavedGame = false;
    int32_t increaseScore = 100;
    engine::WeakRef<GameScene> gameScene;
    float matchTime = 0;  // seconds: the full countdown of the current level

  protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    void RegisterStateHandlers(StateHandlerTable& table) override;

    // Initialize ran with every launch option, so the state machine is there.
    bool HasStarted() const { return static_cast<bool>(fsm); }
    // The level was won or lost; only continuing, a revive or a fresh board leave these states.
    bool HasLevelEnded() const;
    // level + 31, at least 31, at most the entries of the level's theme.
    int32_t KindCount() const;
    // Entries of the level's theme: the kind count bound of its board.
    int32_t AnimalCount() const;
    // The tutorial layout, or a random board of row x col with `kindCount`; none when it cannot be
    // made, which has been logged.
    std::optional<Matrix> DealBoard(int32_t kindCount) const;
    // Replaces the board's contents, so that every holder of the shared matrix sees the new one.
    void PlaceBoard(Matrix board);
    void SetStrategyForLevel();
    void InitializeMapUI();
    // A new level's board: dealt with `kindCount`, reshuffled at once if it holds no pair, with the
    // level's strategy, handed to the view. False (logged) when no board could be dealt.
    bool DealLevel(int32_t kindCount);
    // The saved level, its size, strategy and score, as every resume starts; false on the
    // tutorial, which never resumes. A save killed before its level was written reads as level 0:
    // it resumes at level 1.
    bool ResumeSavedLevel();
    void ChangeState(GameState next);

    engine::RoutineHandle resetMapRoutine;

  private:
    void StateMachineEnter_StartGame(GameState previous, const GeneralOptions* options);
    void StateMachineExit_StartGame(GameState next, const GeneralOptions* options);
    void StateMachineEnter_LoadSavedGame(GameState previous, const GeneralOptions* options);
    void StateMachineEnter_EndLevel(GameState previous, const GeneralOptions* options);
    void StateMachineEnter_CreateNextLevel(GameState previous, const GeneralOptions* options);
    void StateMachineEnter_EndGame(GameState previous, const GeneralOptions* options);

    // Home, once the scene switch under way is over: the guided game without its layout.
    static engine::Routine LeaveForHomeWhenSwitched();
    // One pass of swaps over the interior; true when the board then has a pair.
    bool ReshufflePass();
    // Deals fresh boards for the level until one has a pair; false when none had.
    bool ReplaceDeadBoard();

    // The game's fields that SaveGame stores, with the resume flag, without the checks.
    void WriteGame();

    std::string guide_;
    std::vector<Matrix> matrixCache_;
    int32_t levelPaid_ = 0;
    // PayWin ran for the level now in EndLevel.
    bool winPaid_ = false;
};

}  // namespace pawpair
