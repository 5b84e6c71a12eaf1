#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/rng.h"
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
#include "game/flow/profile_wallet.h"
#include "game/level/level.h"

namespace pawpair {

class GameScene;

namespace testing {
struct GameManagerRig;
}

// The controller of one game in the game scene, the shell around its Level: it owns the level's
// state machine and timing (the countdown, the reshuffle notice, the half second before a level's
// end is shown), deals each level's boards from the world's level streams, stores the game's
// progress (a win and a loss each in one store transaction, the running game whenever the app is
// interrupted) and reports it to analytics. When a level ends it raises LEVEL_END with a LevelEnd:
// whether it was won and what it paid. The board view (mapUI) draws what it holds and reports the
// player's pairs back to it.
//
// Everything it holds is read through accessors: the level's number, score, clock, board, pair
// table and strategy on level(), the rest here.
//
// The state handlers (StateMachineEnter_StartGame and so on) are registered by name; a subclass
// replaces one by registering its own under the same name after calling RegisterStateHandlers of
// this class.
class GameManager : public engine::Component, public StateMachineOwner, private DealStreams {
  public:
    // The launch options, each required and of exactly this type: DifficultLevel, GameMode, bool.
    static constexpr const char* kDifficultLevelOption = "difficultLevel";
    static constexpr const char* kGameModeOption = "gameMode";
    static constexpr const char* kIsSavedGameOption = "isSavedGame";
    // How long a dead board stays on screen, untouchable, before it is reshuffled.
    static constexpr float kResetMapNoticeSeconds = 2;
    // The wait between a level's end and LEVEL_END, when its dialog opens.
    static constexpr float kEndDialogSeconds = 0.5f;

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
    // The level's strategy on its board: the pair goes and tiles slide, with no undo entry. Returns
    // the cells it changed. A player's pair goes through TryMatch instead.
    virtual std::vector<Cell> DoPair(const Cell& cell1, const Cell& cell2);
    std::vector<Cell> DoPair(Matrix& board, const Cell& cell1, const Cell& cell2) const;
    // Ends the level or reshuffles in the time mode; run by FinishMatching.
    virtual void CheckGameState() {}

    // The level takes the player's taps: EnterLevel, not paused, time left.
    bool TakesTaps() const;
    // The board view's second tap. When the two cells connect, the level takes the pair
    // (Level::TryPair) and enters Matching; none, changing nothing, when they do not connect or
    // the level is not in EnterLevel.
    std::optional<PairMatch> TryMatch(const Cell& first, const Cell& second);
    // After a removal has been shown, and after every layout of a board: the state check, then a
    // level still Matching takes taps again (EnterLevel).
    void FinishMatching();
    // From the win dialog: the next level, only out of EndLevel (logged otherwise).
    void ContinueToNextLevel();

    // Empties the undo stack.
    void ResetCache();
    // Puts the top of the undo stack back into the board; false when the stack is empty.
    bool Revert();

    // The boosters, each only while the level is in EnterLevel: the level's rules decide
    // (Level::UseHint and so on) and each press that counts is reported ("booster"). The view
    // shows the answer: Applied means done (the hint up, the board reshuffled or reverted), and
    // OfferVideo means a rewarded video may pay for one use through ApplyWatched.
    BoosterUse UseHint();
    BoosterUse UseShuffle();
    BoosterUse UseRevert();
    // One extra-time booster of this game: `time` seconds more, never beyond the level's limit;
    // false, changing nothing, outside EnterLevel or with none left.
    bool addTime(float time);
    // A booster a watched video paid for: applied once, spending nothing, only in EnterLevel;
    // false when it changed nothing.
    bool ApplyWatched(Booster booster);
    // The two cells of the current hint pair, or none.
    std::optional<std::pair<Cell, Cell>> HintPair() const;
    // Puts the hint up without spending one (the tutorial's automatic hint), only in EnterLevel:
    // the pair to mark; none when there is none or a hint is already up.
    std::optional<std::pair<Cell, Cell>> ShowHint();

    // The won level's reward and progress, once per level, half a second after the win (or at
    // once when the game is left before): the level's payout (Level::WinPayout) with LevelSave
    // raised to the next level and the game to resume at the next level with this score, all in
    // one store transaction, flushed. Returns the coins paid.
    int32_t PayWin();
    // The level in EndLevel has had its PayWin.
    bool WinPaid() const { return winPaid_; }
    // The lost level's progress, half a second after the loss: the saved game is dropped and the
    // next new game starts at this level (LevelSave never decreases), in one store transaction,
    // flushed.
    void StoreLoss();
    // Before the pause dialog's replay: the new game starts at this level (LevelSave never
    // decreases, so a profile already past it starts where it stands).
    void StoreReplayLevel();
    // Reshuffles a dead board with the level's next stream until a pair exists; a board that no
    // reshuffle can mend is replaced by a fresh deal for the level (both logged).
    void ResetMap();
    // ResetMap after the board was shown as dead for kResetMapNoticeSeconds, in state ResetMap.
    // Started on this manager; does nothing once the level has ended meanwhile. RESET_MAP_NOTICE
    // goes out with true as the wait begins and with false once the tiles swapped or the wait
    // ended otherwise.
    engine::Routine ResetMapWithNotice();
    // Exchanges what two cells hold, on the board and on screen.
    void Swap(const Cell& cell1, const Cell& cell2);
    // The path between the two cells on the board, empty when they do not connect.
    std::vector<Cell> CheckPairTwoCell(const Cell& cell1, const Cell& cell2) const;
    // The current hint pair as "(r,c)-(r,c)", for the board view's debugging label; empty when
    // there is none.
    void UpdateGuide();
    const std::string& guide() const { return guide_; }
    // Spends one hint when there is one.
    void decreaseSearchNum();

    // The shuffle and hint boosters of the profile (Settings, whose writes raise SHUFFE_CHANGE
    // and SEARCH_CHANGE once).
    int32_t ShuffeNum() const;
    int32_t SearchNum() const;
    // The extra-time boosters left in this game; writing dispatches TIME_CHANGE.
    int32_t TimeNum() const { return wallet_.TimeNum(); }
    void SetTimeNum(int32_t value) { wallet_.SetTimeNum(value); }

    // Paused explicitly, by any open frame of the scene's frame stack or while the application is
    // paused (the window out of focus, a video showing): no taps, no countdown.
    bool IsPause() const;
    // The explicit pause; the pause dialog's resume clears it.
    void SetPause(bool paused) { isPause_ = paused; }
    // The state of the level; Entry until the game has started.
    GameState state() const;
    // Changes the level's state; `options` may be null. Nothing before the game has started.
    void StateMachineChange(GameState next, const GeneralOptions* options = nullptr);

    // Stores the running game in the profile of the current play mode, with the remaining time
    // in whole seconds; the board itself is not stored. A game that never started, or the
    // tutorial, stores nothing. A won level whose win has been paid is stored as the next level,
    // so that resuming does not replay it. The game and its resume flag (raised, but for a lost
    // level) are written in one store transaction.
    void SaveGame();
    void SetGameOver();
    // Adds Level::kReviveSeconds; out of EndGame, the level goes on where it stopped and can be
    // resumed again.
    void Revive();
    // A fresh board for the current level. For the scene's controls; `obj` is not read.
    void forlife(const std::any& obj);

    // The running level: its number, score, clock, board, pair table, hint and strategy.
    const Level& level() const { return level_; }
    DifficultLevel difficultLevel() const { return level_.difficultLevel(); }
    GameMode gameMode() const { return gameMode_; }
    bool isSavedGame() const { return isSavedGame_; }
    // The size of the next board, border ring included.
    int32_t row() const { return row_; }
    int32_t col() const { return col_; }
    // The board view, set by the scene's builder.
    IMapUI* mapUI() const { return mapUI_.Get(); }
    void SetMapUI(IMapUI& view) { mapUI_ = view; }
    GameScene* gameScene() const { return gameScene_.Get(); }
    const CustomFSMManager<GameState>* fsm() const { return fsm_.Get(); }

  protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

    void RegisterStateHandlers(StateHandlerTable& table) override;

    // Initialize ran with every launch option, so the state machine is there.
    bool HasStarted() const { return static_cast<bool>(fsm_); }
    // The level was won or lost; only continuing, a revive or a fresh board leave these states.
    bool HasLevelEnded() const;
    // level + 31, at least 31, at most the entries of the level's theme.
    int32_t KindCount() const;
    // Entries of the level's theme: the kind count bound of its board.
    int32_t AnimalCount() const;
    // A new level's board: dealt with `kindCount` (the tutorial's layout on the tutorial), with
    // the level's strategy, handed to the view. False (logged) when no board could be dealt.
    bool DealLevel(int32_t kindCount);
    // The level's next board, of row x col with `kindCount` or the tutorial's layout, without
    // handing it to the view; false (logged) when none could be dealt.
    bool DealBoard(int32_t kindCount);
    // The saved level, its size, strategy and score, as every resume starts; false on the
    // tutorial, which never resumes. A save killed before its level was written reads as level 0:
    // it resumes at level 1.
    bool ResumeSavedLevel();
    void SetStrategyForLevel();
    // Hands the board to the view, empties the undo stack and runs the state check.
    void InitializeMapUI();
    void ChangeState(GameState next);

    Level& mutableLevel() { return level_; }

    engine::RoutineHandle resetMapRoutine;

  private:
    friend struct testing::GameManagerRig;

    void StateMachineEnter_StartGame(GameState previous, const GeneralOptions* options);
    void StateMachineExit_StartGame(GameState next, const GeneralOptions* options);
    void StateMachineEnter_LoadSavedGame(GameState previous, const GeneralOptions* options);
    void StateMachineEnter_EndLevel(GameState previous, const GeneralOptions* options);
    void StateMachineEnter_CreateNextLevel(GameState previous, const GeneralOptions* options);
    void StateMachineEnter_EndGame(GameState previous, const GeneralOptions* options);

    // The world's stream for the level's next deal.
    engine::Rng NextDeal(DifficultLevel difficulty, int32_t forLevel) override;
    // Home, once the scene switch under way is over: the guided game lost, or without its layout.
    static engine::Routine LeaveForHomeWhenSwitched();
    // The swaps of a reshuffle on screen, or the fresh board it dealt; logged.
    void ShowReshuffle(const Reshuffle& shuffle);
    void ReportReshuffle(const Reshuffle& shuffle) const;
    // Half a second after a level's end: its progress stored, LEVEL_END raised, its finish
    // reported. Nothing once the level has left that end meanwhile.
    engine::Routine ShowLevelEnd(bool won);
    void RaiseLevelEnd(bool won, int32_t paid);

    // The game's fields that SaveGame stores, with the resume flag, without the checks.
    void WriteGame();

    // Declared before the level, which keeps references to them.
    ProfileWallet wallet_;
    Level level_{DifficultLevel::Normal, wallet_, *this};
    engine::WeakRef<IMapUI> mapUI_;
    engine::WeakRef<CustomFSMManager<GameState>> fsm_;
    StateMachineChangeDelegate stateMachineChange_;
    int32_t row_ = 10;  // border ring included
    int32_t col_ = 16;
    GameMode gameMode_ = GameMode::Leisure;
    bool isPause_ = false;
    bool isSavedGame_ = false;
    engine::WeakRef<GameScene> gameScene_;
    std::string guide_;
    engine::RoutineHandle levelEnd_;
    int32_t levelPaid_ = 0;
    // PayWin ran for the level now in EndLevel.
    bool winPaid_ = false;
};

}  // namespace pawpair
