#pragma once

#include <any>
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
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/board/cell.h"
#include "game/board/matrix.h"
#include "game/common/event_type.h"
#include "game/common/scene_names.h"
#include "game/flow/game_manager.h"
#include "game/flow/i_map_ui.h"
#include "game/level/level.h"
#include "game/level/wallet.h"
#include "game/services/ads/video_placements.h"
#include "game/themes/theme.h"

namespace pawpair {

// The board on screen: one tile object per interior cell of the level's matrix, on a grid whose
// centre (border ring included) is the board root's origin. It keeps the level's matrix and its
// tile objects in step with it, plays each removal, and opens the level's end dialog when the game
// manager raises LEVEL_END. It decides no rule and stores nothing.
class SquareView;

class MapUI final : public IMapUI {
  public:
    // Grid pitch, in world units: Scale x 0.8.
    static constexpr float kScale = 6.0f;
    static constexpr float kCellSize = kScale * 0.8f;
    static constexpr int kTargetFrameRate = 60;
    static constexpr int kVibrateMilliseconds = 70;
    static constexpr const char* kLineSortingLayer = "Foreground";
    static constexpr float kLineZ = -3;
    // Where a removed tile sinks to, and how long it takes.
    static constexpr float kSinkZ = 4;
    static constexpr float kSinkSeconds = 0.2f;
    // The seconds the extra-time button adds.
    static constexpr float kExtraTimeSeconds = 30;
    // The header of the guided tutorial game, which has no level of its own.
    static constexpr const char* kTutorialHeader = "Tutorial";
    // The automatic hint's wait after a move, and where both hints put their markers.
    static constexpr float kAutoSearchSeconds = 1;
    static constexpr float kHintZ = -2;
    static constexpr engine::Vector2 kAutoHintOffset{-0.04f, 0.03f};

    // Set by the scene's builder.
    const engine::Template* tileTemplate = nullptr;
    engine::WeakRef<engine::GameObject> firstTarget;
    engine::WeakRef<engine::GameObject> secondTarget;
    engine::WeakRef<engine::LineRenderer> line;
    engine::WeakRef<engine::Image> countDownBar;
    engine::WeakRef<engine::Text> LevelText;
    // "Score: " + the score of the last SCORE_CHANGED.
    engine::WeakRef<engine::Text> ScoreText;
    std::vector<engine::WeakRef<engine::GameObject>> buttonDisableTutorial;
    engine::WeakRef<engine::GameObject> activeTutorial;
    engine::WeakRef<engine::Text> countdownText;
    // For bomb counters on tiles, which are not placed yet (see RemoveBoomStep): nothing reads it.
    int32_t boomRate = 10;

    // What the view shows, for reading: the layout of the last Initialize and the selection.
    // [row][col], border ring included: the line may run through the border.
    const std::vector<std::vector<engine::Vector2>>& cellsPos() const { return cellsPos_; }
    int32_t rowNum() const { return rowNum_; }  // border ring included
    int32_t colNum() const { return colNum_; }
    // The same sizes, with which the cell ids are computed.
    int32_t row() const { return rowNum_; }
    int32_t col() const { return colNum_; }
    float minXPos() const { return minXPos_; }
    float minYPos() const { return minYPos_; }
    float cellHeight() const { return cellHeight_; }
    float cellWidth() const { return cellWidth_; }
    // The level's collapse strategy number, as Initialize was given it.
    int gameStrategy() const { return gameStrategy_; }
    const std::shared_ptr<const Matrix>& matrix() const { return matrix_; }
    const std::optional<Cell>& firstSelectCell() const { return firstSelectCell_; }
    const std::optional<Cell>& secondSelectCell() const { return secondSelectCell_; }
    const std::vector<Cell>& cellsOnLine() const { return cellsOnLine_; }
    // Every tile object of the layout by cell id.
    const std::unordered_map<int32_t, engine::WeakRef<engine::GameObject>>& cells() const {
        return cells_;
    }
    // A hint is up: the level's.
    bool hasHint() const;
    // The undo stack: the level's.
    const std::vector<Matrix>& matrixCache() const;
    // Empties the level's undo stack.
    void ResetCache();
    GameManager* gameManager() const { return gameManager_.Get(); }
    // Drops the selection, its tiles back to rest.
    void ClearSelection();
    // A tap on the middle of the cell's tile from another device than the pointer (the keyboard's
    // cursor), taken under every rule of a tap; false when the tap lands on no tile it takes.
    bool TapCell(const Cell& cell);

    void Initialize(std::shared_ptr<const Matrix> matrix, GameManager& gameManager,
                    int gameStrategy) override;
    void SwapCard(const Cell& cell1, const Cell& cell2) override;
    void AutoSearch() override;
    void UpdateCountDownBar(float fillAmount) override;
    // On LEVEL_END: the win dialog with what the level paid as its data (the tutorial's own
    // dialog for the guided game), or the lose dialog; the guided game's loss shows nothing, as
    // the game goes home.
    void ShowWin(const LevelEnd& end);
    void ShowLoseDialog(const LevelEnd& end);

    // The boosters' buttons: the game manager decides (UseHint, UseShuffle, UseRevert, addTime),
    // the view shows the outcome. A booster whose count is 0 offers a rewarded video instead,
    // which the manager applies once (ApplyWatched) if the level is still in EnterLevel when the
    // video has been watched.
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
    // Raises SCORE_CHANGED with the manager's score, which the score label follows.
    void UpdateScoreTxt();
    // Leaves for the home scene at once, past the scene switcher.
    void OnHomeClick();
    // A removal is under way.
    bool IsRemoving() const { return removal_.IsRunning(); }

    // The extent of the interior, in world units.
    engine::Vector2 BoardSize() const;
    // "mini" for Normal and the tutorial, "classic" for Hard: the prefix of the level's events.
    std::string GameName() const;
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
    // The board with its border ring on screen (pixels, origin bottom left, the rectangle's
    // bottom-left corner), through the main camera; none before a layout or without a camera.
    std::optional<engine::Rect> BoardScreenRect() const;

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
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

    // The tile a tap at that screen point lands on while the level takes it, or null.
    SquareView* TileTappedAt(engine::Vector2 screenPoint) const;
    void OnTileTapped(const Cell& cell);
    // The removal of the selected pair, which the manager has already taken off the matrix;
    // `movedCells` are the cells its collapse changed.
    engine::Routine DoPair(std::vector<Cell> movedCells);
    // The tiles of the cells the collapse changed, from the matrix.
    void RefreshAfterCollapse(const std::vector<Cell>& movedCells, const Cell& first,
                              const Cell& second);
    void OnScoreChanged(EventType type, const std::any& data);
    void OnLevelEnd(EventType type, const std::any& data);
    // Stops a removal playing on the previous layout: its tiles are about to go.
    void StopLayoutRoutines();

    // The hint markers over the current pair.
    void Search();
    engine::Routine AutoSearchRoutine();
    // Where a marker over the cell goes, in world space.
    engine::Vector3 MarkerPosition(const Cell& cell, engine::Vector2 offset, float z) const;
    void PlaceMarkers(const std::pair<Cell, Cell>& pair, engine::Vector2 offset, float z);
    void HideMarkers();
    // The board after the manager reshuffled it: the hint is down.
    void ShowShuffled();
    // The undo on screen, once the level has put its last board back: every tile anew, the
    // selection gone.
    void Revert();
    // What a booster press led to: the applied result shown, or the video offered for one use.
    void Answer(BoosterUse use, Booster booster, void (MapUI::*shown)(), const char* placement);
    // A rewarded video at `placement` for one use of `booster`: once watched, the manager applies
    // it and the view shows it, only while this view lives and the level is in EnterLevel.
    void OfferVideo(const char* placement, Booster booster, void (MapUI::*shown)());

    std::vector<std::vector<engine::Vector2>> cellsPos_;
    int32_t rowNum_ = 0;
    int32_t colNum_ = 0;
    float minXPos_ = 0;
    float minYPos_ = 0;
    float cellHeight_ = kCellSize;
    float cellWidth_ = kCellSize;
    std::shared_ptr<const Matrix> matrix_;
    std::optional<Cell> firstSelectCell_;
    std::optional<Cell> secondSelectCell_;
    std::vector<Cell> cellsOnLine_;
    engine::WeakRef<GameManager> gameManager_;
    std::unordered_map<int32_t, engine::WeakRef<engine::GameObject>> cells_;
    // The pending automatic hint.
    engine::RoutineHandle cSearch;
    engine::RoutineHandle removal_;
    int gameStrategy_ = 0;
};

}  // namespace pawpair
