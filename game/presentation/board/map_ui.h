#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/line_renderer.h"
#include "engine/resources/resources.h"
#include "engine/routine/routines.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/board/cell.h"
#include "game/board/matrix.h"
#include "game/flow/i_map_ui.h"
#include "game/themes/theme.h"

namespace pawpair {

// The board on screen: one tile object per interior cell of the manager's matrix, on a grid whose
// centre (border ring included) is the board root's origin. It shares the matrix with the game
// manager and keeps its tile objects in step with it.
class SquareView;

class MapUI final : public IMapUI {
  public:
    // Grid pitch, in world units: Scale x 0.8.
    static constexpr float kScale = 6.0f;
    static constexpr float kCellSize = kScale * 0.8f;
    static constexpr int kTargetFrameRate = 60;
    static constexpr int kVibrateMilliseconds = 70;
    static constexpr int32_t kCoinsPerLevel = 50;
    // The wait between a level's end and its dialog.
    static constexpr float kEndDialogSeconds = 0.5f;
    static constexpr const char* kHomeScene = "Home";
    static constexpr const char* kLineSortingLayer = "Foreground";
    static constexpr float kLineZ = -3;
    // Where a removed tile sinks to, and how long it takes.
    static constexpr float kSinkZ = 4;
    static constexpr float kSinkSeconds = 0.2f;
    // The seconds the extra-time button adds.
    static constexpr float kExtraTimeSeconds = 30;
    // The automatic hint's wait after a move, and where both hints put their markers.
    static constexpr float kAutoSearchSeconds = 1;
    static constexpr float kHintZ = -2;
    static constexpr engine::Vector2 kAutoHintOffset{-0.04f, 0.03f};
    // A shuffle needs at least this many tiles on the board.
    static constexpr int kMinShuffleTiles = 3;
    // The rewarded-video placements of the boosters.
    static constexpr const char* kHintPlacement = "Search_Pair";
    static constexpr const char* kShufflePlacement = "Shuffle";
    static constexpr const char* kRevertPlacement = "revert";

    const engine::Template* tileTemplate = nullptr;
    engine::WeakRef<engine::GameObject> firstTarget;
    engine::WeakRef<engine::GameObject> secondTarget;
    // [row][col], border ring included: the line may run through the border.
    std::vector<std::vector<engine::Vector2>> cellsPos;
    int32_t rowNum = 0;  // border ring included
    int32_t colNum = 0;
    float minXPos = 0;
    float minYPos = 0;
    float cellHeight = kCellSize;
    float cellWidth = kCellSize;
    std::shared_ptr<Matrix> matrix;
    std::optional<Cell> firstSelectCell;
    std::optional<Cell> secondSelectCell;
    std::vector<Cell> cellsOnLine;
    engine::WeakRef<GameManager> gameManager;
    engine::WeakRef<engine::LineRenderer> line;
    engine::WeakRef<engine::Image> countDownBar;
    engine::WeakRef<engine::Text> LevelText;
    engine::WeakRef<engine::Text> ScoreText;
    std::vector<engine::WeakRef<engine::GameObject>> buttonDisableTutorial;
    engine::WeakRef<engine::GameObject> activeTutorial;
    // Every tile object of the layout by cell id (computed with row and col).
    std::unordered_map<int32_t, engine::WeakRef<engine::GameObject>> cells;
    int gameStrategy = 0;
    int32_t row = 0;
    int32_t col = 0;
    bool hasHint = false;
    engine::WeakRef<engine::Text> countdownText;
    // The undo stack: boards as they were before each accepted pair.
    std::vector<Matrix> matrixCache;
    engine::RoutineHandle cSearch;

    void Initialize(std::shared_ptr<Matrix> matrix, GameManager& gameManager,
                    int gameStrategy) override;
    void SwapCard(const Cell& cell1, const Cell& cell2) override;
    void AutoSearch() override;
    void ShowWin() override;
    void ShowLoseDialog() override;
    void UpdateCountDownBar(float fillAmount) override;

    // The boosters' buttons. Each acts only while the level takes taps (EnterLevel); a booster
    // whose stored count is 0 offers a rewarded video instead, which applies it once if the level
    // still takes taps when the video has been watched.
    // Marks the current pair; a hint already showing costs nothing.
    void SearchPair();
    void HighlightForSearch(const Cell& cell);
    // Reshuffles the remaining tiles and takes the hint down.
    void Shuffe();
    // Puts back the last pair removed, with every tile its collapse moved.
    void DoRevert();
    // Uses one extra-time booster of the game: `time` seconds more, never beyond the level's
    // full time.
    void addTime(float time);
    // Bomb counters are not placed on tiles, so there is nothing to remove yet.
    void RemoveBoomStep();

    // The selection look on the selected tile, and on the second one of a pair being removed.
    void HighLightSelectedCard();
    // The tile of `cell` back to rest; a cell without a tile does nothing.
    void SetNonSelectCell(const Cell& cell);
    // One short vibration when the player allows it.
    void Vibrate();
    // The connecting line along cellsOnLine, in front of the tiles.
    void DrawLine();
    void UpdateScoreTxt();
    // Leaves for the home scene at once, past the scene switcher.
    void OnHomeClick();
    // A removal or a level's end presentation is under way.
    bool IsRemoving() const { return removal_.IsRunning(); }
    bool IsEnding() const { return ending_.IsRunning(); }

    // The extent of the interior, in world units.
    engine::Vector2 BoardSize() const;
    // "mini" for Normal and the tutorial, "classic" for Hard: the prefix of the level's events.
    std::string GameName() const;
    void ResetCache();
    // Re-skins every active tile with the current theme; empty cells keep their inactive tiles.
    void ChangeTheme();
    // Refreshes the tile of `cell` in place to show `cardType`; a cell without a tile does nothing.
    void FillCardToCell(int32_t cardType, const Cell& cell);
    void FillCardsToCells();
    // The tile object of the cell, or null (border ring, empty layout, destroyed).
    engine::GameObject* TileAt(int32_t cellRow, int32_t cellCol) const;
    // Where the centre of the cell's tile is on screen (pixels, origin bottom left), through the
    // main camera; none without a tile or a camera.
    std::optional<engine::Vector2> CellScreenPoint(int32_t cellRow, int32_t cellCol) const;

  protected:
    void Awake() override;
    void Update() override;

  private:
    static std::vector<std::vector<engine::Vector2>> CalCellPos(int32_t rowNum, int32_t colNum,
                                                                float minXPos, float minYPos,
                                                                float cellWidth, float cellHeight);
    void CreateCardBoard();
    void ResetCells();
    void CreateCells();
    // The two sizes are the pitch, which the grid already holds.
    void AddCardToCell(int32_t cardType, const Cell& cell, float width, float height);
    // The theme of the manager's level; null without a catalogue (logged by it).
    const Theme* CurrentTheme() const;
    // Shows `cardType` of the current theme on the tile, keeping its cell.
    void Skin(engine::GameObject& tile, int32_t cardType, const Cell& cell) const;
    int32_t CellId(const Cell& cell) const;

    // The tile under a new tap that the level takes, or null.
    SquareView* TappedTile() const;
    void OnTileTapped(const Cell& cell);
    // The removal of the selected pair, which the manager has already taken off the matrix.
    engine::Routine DoPair();
    // The tiles whose cells the level's strategy may have changed, from the removed pair's.
    void RefreshAfterCollapse(const Cell& first, const Cell& second);
    void RefreshRow(int32_t cellRow);
    void RefreshColumn(int32_t cellCol);
    engine::Routine WinRoutine();
    engine::Routine LoseRoutine();
    // Stops what was playing on the previous layout: its tiles are about to go.
    void StopLayoutRoutines();

    // The manager while its level takes taps, or null.
    GameManager* PlayingManager() const;
    void Search();
    engine::Routine AutoSearchRoutine();
    // The two cells of the manager's current pair, or none.
    std::optional<std::pair<Cell, Cell>> HintPair() const;
    // Where a marker over the cell goes, in world space.
    engine::Vector3 MarkerPosition(const Cell& cell, engine::Vector2 offset, float z) const;
    void PlaceMarkers(const std::pair<Cell, Cell>& pair, engine::Vector2 offset, float z);
    void HideMarkers();
    void ApplyShuffle();
    void Revert();
    // The question shown when a booster's count is 0: watch a video at `placement` for one
    // `apply`, or the notice that none is loaded.
    void OfferVideo(const char* placement, void (MapUI::*apply)());

    engine::RoutineHandle removal_;
    engine::RoutineHandle ending_;
};

}  // namespace pawpair
