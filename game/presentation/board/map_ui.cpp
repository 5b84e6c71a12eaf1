/*
 * Builds and refreshes the tile objects that mirror the level's matrix. Initialize takes a new
 * board, computes the grid and has CreateCardBoard replace the tiles and raise CREATE_BOARD; after
 * that, tiles are changed in place by FillCardToCell, SwapCard and ChangeTheme, which all draw
 * through Skin. The cell id map ties matrix positions to tile objects, and TileAt is the checked
 * way into it. Score and level end arrive as events, while the undo stack and the hint state are
 * read from the game manager.
 */
#include "game/presentation/board/map_ui.h"

#include <algorithm>
#include <any>
#include <cmath>

#include "engine/camera/camera.h"
#include "engine/core/application.h"
#include "engine/core/world.h"
#include "game/audio/sound_manager.h"
#include "game/board/base_util.h"
#include "game/common/difficult_level.h"
#include "game/common/event_type.h"
#include "game/common/report.h"
#include "game/flow/game_manager.h"
#include "game/framework/event_dispatcher.h"
#include "game/presentation/board/item_info.h"
#include "game/presentation/board/square_view.h"
#include "game/themes/theme_resource.h"

namespace pawpair {

void MapUI::Awake() {
    engine::Application::SetTargetFrameRate(kTargetFrameRate);
}

// Needs a board that is not null, since its sizes are read without a check. Work on the old layout
// is stopped first, then the manager and matrix are stored, as the score, the grid and the skins
// below all depend on them.
void MapUI::Initialize(std::shared_ptr<const Matrix> board, GameManager& manager,
                       int gameStrategy) {
    StopLayoutRoutines();
    // A hint marks tiles of the board that goes now.
    cSearch.Stop();
    HideMarkers();
    SoundManager::PlayBackground2();
    SoundManager::PlayBegin();

    gameManager_ = manager;
    matrix_ = std::move(board);
    gameStrategy_ = gameStrategy;

    if (engine::Text* label = LevelText.Get()) {
        label->SetText(manager.difficultLevel() == DifficultLevel::Tutorial
                           ? std::string{kTutorialHeader}
                           : "LEVEL " + std::to_string(manager.level().level()));
    }
    // Goes out as an event that this view also hears, so the score label is filled only while the
    // view is enabled.
    UpdateScoreTxt();

    rowNum_ = matrix_->Rows();
    colNum_ = matrix_->Cols();
    cellWidth_ = kCellSize;
    cellHeight_ = kCellSize;
    // Centres the grid on the root's origin: with 5 columns of 4.8 the first centre is 2.4 - 12 =
    // -9.6, and the columns stand at -9.6, -4.8, 0, 4.8 and 9.6.
    minXPos_ = cellWidth_ * 0.5f - static_cast<float>(colNum_) * cellWidth_ * 0.5f;
    minYPos_ = cellHeight_ * 0.5f - static_cast<float>(rowNum_) * cellHeight_ * 0.5f;
    cellsPos_ = CalCellPos(rowNum_, colNum_, minXPos_, minYPos_, cellWidth_, cellHeight_);

    CreateCardBoard();

    if (manager.difficultLevel() == DifficultLevel::Tutorial) {
        for (const auto& control : buttonDisableTutorial) {
            if (control) {
                control->SetActive(false);
            }
        }
        if (activeTutorial) {
            activeTutorial->SetActive(true);
        }
        // Comes after CreateCardBoard, so the hint is asked for on the new tiles.
        AutoSearch();
    }
}

void MapUI::OnEnable() {
    auto& dispatcher = framework::EventDispatcher::Instance();
    dispatcher.AddListener(EventType::SCORE_CHANGED, this, &MapUI::OnScoreChanged, 0);
    dispatcher.AddListener(EventType::LEVEL_END, this, &MapUI::OnLevelEnd, 0);
}

void MapUI::OnDisable() {
    auto& dispatcher = framework::EventDispatcher::Instance();
    dispatcher.RemoveListener(EventType::SCORE_CHANGED, this, &MapUI::OnScoreChanged);
    dispatcher.RemoveListener(EventType::LEVEL_END, this, &MapUI::OnLevelEnd);
}

void MapUI::OnScoreChanged(EventType, const std::any& data) {
    // The pointer form gives null for data of another type instead of throwing, and the label then
    // keeps its text.
    const auto* score = std::any_cast<int32_t>(&data);
    if (engine::Text* label = ScoreText.Get(); label != nullptr && score != nullptr) {
        label->SetText("Score: " + std::to_string(*score));
    }
}

std::vector<std::vector<engine::Vector2>> MapUI::CalCellPos(int32_t rows, int32_t cols, float minX,
                                                            float minY, float width, float height) {
    // Indexed by row, then column. Row 0 has the smallest y, so rows climb the screen as their
    // number grows.
    std::vector<std::vector<engine::Vector2>> grid(static_cast<size_t>(rows));
    for (int32_t r = 0; r < rows; ++r) {
        auto& line = grid[static_cast<size_t>(r)];
        line.reserve(static_cast<size_t>(cols));
        for (int32_t c = 0; c < cols; ++c) {
            line.push_back(
                {minX + static_cast<float>(c) * width, minY + static_cast<float>(r) * height});
        }
    }
    return grid;
}

void MapUI::CreateCardBoard() {
    ResetCells();
    CreateCells();
    engine::Transform& root = transform();
    const engine::Vector3 at = root.localPosition();
    // Only x goes back to the centre; the height and depth given to the root stay. This is done
    // before the event, so listeners find the root in its place.
    root.SetLocalPosition({0, at.y, at.z});
    framework::EventDispatcher::Instance().Dispatch(EventType::CREATE_BOARD, std::any{});
}

void MapUI::ResetCells() {
    // A tile that is already gone yields null and is skipped. The map is emptied as well, because
    // an id kept from the old layout could name a different cell in one of another size.
    for (auto& [id, tile] : cells_) {
        if (engine::GameObject* object = tile.Get()) {
            engine::Destroy(*object);
        }
    }
    cells_ = {};
}

void MapUI::CreateCells() {
    // The outermost rows and columns are the ring, so fewer than 3 either way leaves no interior.
    // A 6 by 5 matrix gives rows 1 to 4 and columns 1 to 3, 12 tiles.
    if (rowNum_ < 3 || colNum_ < 3) {
        return;
    }
    for (int32_t r = 1; r <= rowNum_ - 2; ++r) {
        for (int32_t c = 1; c <= colNum_ - 2; ++c) {
            AddCardToCell((*matrix_)(r, c), Cell{r, c}, cellWidth_, cellHeight_);
        }
    }
}

// An empty cell gets a tile too, switched off, so that FillCardToCell can later show a kind there
// without building anything.
void MapUI::AddCardToCell(int32_t cardType, const Cell& cell, float, float) {
    if (tileTemplate == nullptr) {
        Report::Error("MapUI::AddCardToCell", "the board has no tile template");
        return;
    }
    engine::GameObject* tile = engine::Instantiate(*tileTemplate, &gameObject());
    if (tile == nullptr) {
        Report::Error("MapUI::AddCardToCell",
                      "the tile template " + tileTemplate->path() + " built nothing");
        return;
    }
    if (auto* info = tile->GetComponent<ItemInfo>()) {
        info->type = cardType;
    }
    const engine::Vector2 at =
        cellsPos_[static_cast<size_t>(cell.row)][static_cast<size_t>(cell.col)];
    tile->transform().SetLocalPosition({at.x, at.y, 0});
    tile->SetName(std::to_string(cell.row) + "_" + std::to_string(cell.col));
    Skin(*tile, cardType, cell);
    cells_[CellId(cell)] = tile;
    tile->SetActive(cardType > 0);
}

// Brings an existing tile fully in line with a kind, whatever happened to it before: type, skin,
// visibility, rotation, position and selection look. A tile that sank in a removal is thus usable
// again.
void MapUI::FillCardToCell(int32_t cardType, const Cell& cell) {
    engine::GameObject* tile = TileAt(cell.row, cell.col);
    if (tile == nullptr) {
        return;
    }
    if (auto* info = tile->GetComponent<ItemInfo>()) {
        info->type = cardType;
    }
    Skin(*tile, cardType, cell);
    tile->SetActive(cardType > 0);
    tile->transform().SetLocalEulerAngles(engine::Vector3{});
    const engine::Vector2 at =
        cellsPos_[static_cast<size_t>(cell.row)][static_cast<size_t>(cell.col)];
    tile->transform().SetPosition({at.x, at.y, 0});
    if (auto* view = tile->GetComponent<SquareView>()) {
        view->Reset();
    }
}

// Reads the stored matrix, so it shows whatever that holds now; before the first Initialize there
// is none and nothing happens.
void MapUI::FillCardsToCells() {
    if (!matrix_ || rowNum_ < 3 || colNum_ < 3) {
        return;
    }
    for (int32_t r = 1; r <= rowNum_ - 2; ++r) {
        for (int32_t c = 1; c <= colNum_ - 2; ++c) {
            FillCardToCell((*matrix_)(r, c), Cell{r, c});
        }
    }
}

// The objects stay where they are, under the same names and ids, and trade only type and look:
// with a 4 at (1, 1) and a 7 at (2, 3), the tile at (1, 1) then shows 7. The matrix is not
// touched. All four components are checked before the first change, so a swap is never half done.
void MapUI::SwapCard(const Cell& cell1, const Cell& cell2) {
    engine::GameObject* first = TileAt(cell1.row, cell1.col);
    engine::GameObject* second = TileAt(cell2.row, cell2.col);
    if (first == nullptr || second == nullptr) {
        Report::Warning("MapUI::SwapCard",
                        "no tile to swap at " + cell1.ToString() + " or " + cell2.ToString());
        return;
    }
    auto* info1 = first->GetComponent<ItemInfo>();
    auto* info2 = second->GetComponent<ItemInfo>();
    auto* view1 = first->GetComponent<SquareView>();
    auto* view2 = second->GetComponent<SquareView>();
    if (info1 == nullptr || info2 == nullptr || view1 == nullptr || view2 == nullptr) {
        Report::Warning("MapUI::SwapCard", "a tile to swap lacks its view");
        return;
    }
    // Both types are read before either is overwritten.
    const int32_t type1 = info1->type;
    const int32_t type2 = info2->type;
    // Each tile is skinned with its own row and column, so the cell it answers for does not travel
    // with the look.
    Skin(*first, type2, Cell{view1->row, view1->col});
    info1->type = type2;
    Skin(*second, type1, Cell{view2->row, view2->col});
    info2->type = type1;
}

void MapUI::ChangeTheme() {
    // Works from the type each tile carries rather than from the matrix, so it needs no layout of
    // its own.
    for (ItemInfo* info : engine::FindObjectsOfType<ItemInfo>()) {
        if (auto* view = info->GetComponent<SquareView>()) {
            Skin(info->gameObject(), info->type, Cell{view->row, view->col});
        }
    }
}

// Without a view, a theme or a sprite for the kind, the tile keeps the look it had.
void MapUI::Skin(engine::GameObject& tile, int32_t cardType, const Cell& cell) const {
    auto* view = tile.GetComponent<SquareView>();
    const Theme* theme = CurrentTheme();
    const TileData* look = theme != nullptr ? theme->GetSprite(cardType) : nullptr;
    if (view == nullptr || look == nullptr) {
        return;
    }
    // Set takes the column before the row, the reverse of the order in Cell.
    view->Set(*look, cell.col, cell.row, theme->rotationOffset);
}

const Theme* MapUI::CurrentTheme() const {
    const ThemeResource* themes = ThemeResource::Instance();
    if (themes == nullptr) {
        return nullptr;
    }
    const GameManager* manager = gameManager_.Get();
    // Until Initialize has set a manager, or once it is gone, level 1 picks the theme.
    return themes->CurrentTheme(manager != nullptr ? manager->level().level() : 1);
}

// Leaves out the ring, one cell on each side: 10 columns give 8 x 4.8 = 38.4. It needs a layout,
// as the counts start at 0.
engine::Vector2 MapUI::BoardSize() const {
    return {cellWidth_ * static_cast<float>(colNum_ - 2),
            cellHeight_ * static_cast<float>(rowNum_ - 2)};
}

std::string MapUI::GameName() const {
    const GameManager* manager = gameManager_.Get();
    // The leading colons reach the free function, which this method of the same name would
    // otherwise hide.
    return ::pawpair::GameName(manager != nullptr ? manager->difficultLevel()
                                                  : DifficultLevel::Normal);
}

bool MapUI::hasHint() const {
    const GameManager* manager = gameManager_.Get();
    return manager != nullptr && manager->level().hasHint();
}

const std::vector<Matrix>& MapUI::matrixCache() const {
    // Static because a reference to it is returned, which must stay valid after the call.
    static const std::vector<Matrix> kNone;
    const GameManager* manager = gameManager_.Get();
    return manager != nullptr ? manager->level().matrixCache() : kNone;
}

void MapUI::ResetCache() {
    if (GameManager* manager = gameManager_.Get()) {
        manager->ResetCache();
    }
}

int32_t MapUI::CellId(const Cell& cell) const {
    // The id depends on both sizes of the layout, so it may be used only with the map filled for
    // those sizes.
    return BaseUtil::GetCellId(cell, rowNum_, colNum_);
}

engine::GameObject* MapUI::TileAt(int32_t cellRow, int32_t cellCol) const {
    // Checked before the id is computed, so only cells of the grid are looked up. Ring cells pass
    // this test but have no entry, and give null as well.
    if (cellRow < 0 || cellCol < 0 || cellRow >= rowNum_ || cellCol >= colNum_) {
        return nullptr;
    }
    const auto found = cells_.find(CellId(Cell{cellRow, cellCol}));
    return found != cells_.end() ? found->second.Get() : nullptr;
}

// Projects the tile object itself and not its grid centre, so the point follows a tile that has
// moved.
std::optional<engine::Vector2> MapUI::CellScreenPoint(int32_t cellRow, int32_t cellCol) const {
    const engine::GameObject* tile = TileAt(cellRow, cellCol);
    const engine::Camera* camera = engine::Camera::main();
    if (tile == nullptr || camera == nullptr) {
        return std::nullopt;
    }
    const engine::Vector3 point = camera->WorldToScreenPoint(tile->transform().position());
    return engine::Vector2{point.x, point.y};
}

std::optional<engine::Rect> MapUI::BoardScreenRect() const {
    const engine::Camera* camera = engine::Camera::main();
    if (cellsPos_.empty() || cellsPos_.front().empty() || camera == nullptr) {
        return std::nullopt;
    }
    // The outer edges of the ring's corner cells, in the board root's space.
    const engine::Vector2 half{cellWidth_ * 0.5f, cellHeight_ * 0.5f};
    // The grid holds centres, so half a cell is added on each side: 5 columns run from -9.6 - 2.4
    // = -12 to 12, a width of 24.
    const engine::Vector2 low = cellsPos_.front().front() - half;
    const engine::Vector2 high = cellsPos_.back().back() + half;
    const engine::Transform& root = transform();
    // Goes through the root's transform, so a board that has been moved or scaled is measured
    // where it stands.
    const engine::Vector3 a = camera->WorldToScreenPoint(root.TransformPoint({low.x, low.y, 0}));
    const engine::Vector3 b = camera->WorldToScreenPoint(root.TransformPoint({high.x, high.y, 0}));
    // Smaller corner and absolute sizes keep the rectangle's width and height from going negative,
    // whichever way the two corners project.
    return engine::Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                        std::abs(b.y - a.y)};
}

}  // namespace pawpair
