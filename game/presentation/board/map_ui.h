#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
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
class MapUI final : public IMapUI {
  public:
    // Grid pitch, in world units: Scale x 0.8.
    static constexpr float kScale = 6.0f;
    static constexpr float kCellSize = kScale * 0.8f;
    static constexpr int kTargetFrameRate = 60;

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
    void UpdateCountDownBar(float fill) override;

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
};

}  // namespace pawpair
