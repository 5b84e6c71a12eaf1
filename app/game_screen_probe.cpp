/*
 * Answers a script's questions about the game on screen by reading the game manager and its board
 * view. Each query starts from RunningManager, and those that need the view go on through
 * BoardViewOf; either may be null, which leads to an empty answer rather than an error. FillGame
 * builds on ReadGame and writes into a dump whose keys already hold null, so what it leaves alone
 * stays null. Nothing is kept between calls, so an answer holds for the moment it was asked.
 */
#include "app/game_screen_probe.h"

#include <map>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/screen_controls.h"
#include "engine/core/world.h"
#include "game/board/base_util.h"
#include "game/board/core_game.h"
#include "game/flow/game_manager.h"
#include "game/flow/state_names.h"
#include "game/presentation/board/board_cursor.h"
#include "game/presentation/board/map_ui.h"

namespace pawpair::app {
namespace {

// Looks the state up in the table of names; a value the table does not list reads as "unknown".
std::string_view StateName(GameState state) {
    for (const auto& [value, name] : StateNames<GameState>::kStates) {
        if (value == state) {
            return name;
        }
    }
    return "unknown";
}

// Written as [row, col], the same order in which the dumped board is indexed.
nlohmann::ordered_json CellJson(const std::optional<Cell>& cell) {
    if (!cell) {
        return nullptr;
    }
    return nlohmann::ordered_json::array({cell->row, cell->col});
}

// Row 0 comes first and the border ring is included, so board[r][c] in the JSON is the cell {r, c}
// of the matrix with no offset.
nlohmann::ordered_json BoardJson(const Matrix& board) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (int32_t r = 0; r < board.Rows(); ++r) {
        nlohmann::ordered_json line = nlohmann::ordered_json::array();
        for (int32_t c = 0; c < board.Cols(); ++c) {
            line.push_back(board(r, c));
        }
        rows.push_back(std::move(line));
    }
    return rows;
}

// The game manager of the world's game scene and its board view; null when there is none. Asked
// every frame while a script waits for a pair, so it reads the manager's own references rather
// than searching the scene.
const GameManager* RunningManager(engine::World& world) {
    const GameManager* manager = GameManager::Instance();
    // The instance is shared by the whole program, so a manager that belongs to another world is
    // treated as none.
    return manager != nullptr && manager->world() == &world ? manager : nullptr;
}

const MapUI* BoardViewOf(const GameManager* manager) {
    // A null view, or one of another type than MapUI, gives null here, so callers have a single
    // case to test.
    return manager != nullptr ? dynamic_cast<const MapUI*>(manager->mapUI()) : nullptr;
}

std::optional<engine::Vector2> CellScreenPoint(engine::World& world, Cell cell) {
    const MapUI* view = BoardViewOf(RunningManager(world));
    if (view == nullptr) {
        return std::nullopt;
    }
    return view->CellScreenPoint(cell.row, cell.col);
}

std::vector<Cell> PairTaps(engine::World& world) {
    const GameManager* manager = RunningManager(world);
    const MapUI* view = BoardViewOf(manager);
    // The order matters: the manager is tested before it is used, and the matrix is known to be
    // there before it is dereferenced below.
    if (manager == nullptr || view == nullptr || !manager->level().matrix() ||
        !manager->TakesTaps()) {
        return {};
    }
    const Matrix& board = *manager->level().matrix();
    // A selected tile with a partner needs only the partner's tap; a tap on another pair's first
    // tile moves a selection without one.
    if (const std::optional<Cell>& selected = view->firstSelectCell()) {
        // Leaves out the border ring: with 10 rows, r runs from 1 to 8.
        for (int32_t r = 1; r < board.Rows() - 1; ++r) {
            for (int32_t c = 1; c < board.Cols() - 1; ++c) {
                const Cell other{r, c};
                // A tile is no partner for itself, so the selected cell is skipped; for the
                // others, a non-empty path marks a partner. One cell is returned, as the first tap
                // of the pair has already been made.
                if (!(other == *selected) &&
                    !CoreGame::GetWayBetweenTwoCell(board, *selected, other).empty()) {
                    return {other};
                }
            }
        }
    }
    // Reached when nothing is selected or when the selected tile has no partner; both taps are
    // then needed.
    const std::map<int32_t, int32_t> pair = CoreGame::GetAvailablePair(board);
    if (pair.empty()) {
        return {};
    }
    // The entry holds two cell ids, which are turned back into rows and columns with the same
    // board size.
    const auto [first, second] = *pair.begin();
    return {BaseUtil::GetCellById(first, board.Rows(), board.Cols()),
            BaseUtil::GetCellById(second, board.Rows(), board.Cols())};
}

std::optional<GameReading> ReadGame(engine::World& world) {
    // A game scene whose manager has not started yet shows nothing of a game.
    const GameManager* manager = RunningManager(world);
    if (manager == nullptr || manager->state() == GameState::Entry) {
        return std::nullopt;
    }
    const Level& level = manager->level();
    return GameReading{.state = manager->state(),
                       .difficulty = manager->difficultLevel(),
                       .level = level.level(),
                       .strategy = manager->GetGameStrategy(level.level()),
                       .score = level.score(),
                       .remainTime = level.remainTime(),
                       .matchTime = level.matchTime(),
                       .timeBoosters = manager->TimeNum(),
                       .takesTaps = manager->TakesTaps(),
                       .board = level.matrix()};
}

void FillGame(engine::World& world, nlohmann::ordered_json& dump) {
    // Without a started game the dump is left as it came, nulls included.
    const std::optional<GameReading> game = ReadGame(world);
    if (!game) {
        return;
    }
    dump["state"] = StateName(game->state);
    dump["difficulty"] = ToString(game->difficulty);
    dump["level"] = game->level;
    dump["score"] = game->score;
    dump["remainTime"] = game->remainTime;
    dump["matchTime"] = game->matchTime;
    // Replaces one entry inside the existing "boosters" object; the counts from the profile beside
    // it stay.
    dump["boosters"]["time"] = game->timeBoosters;
    const GameManager* manager = RunningManager(world);
    // A view is found only through a manager, so inside this branch the manager is not null.
    if (const MapUI* view = BoardViewOf(manager)) {
        dump["selected"] = CellJson(view->firstSelectCell());
        if (const auto* cursor = view->GetComponent<BoardCursor>()) {
            dump["cursor"] = CellJson(cursor->cursor());
        }
        dump["undoDepth"] = manager->level().matrixCache().size();
        // With no rectangle to give, "boardRect" keeps its null while the other view fields are
        // still filled.
        if (const std::optional<engine::Rect> board = view->BoardScreenRect()) {
            dump["boardRect"] = ScreenshotRect(world, *board);
        }
    }
    // Stands outside the view's branch: a dealt board is written even when there is no MapUI to
    // show it.
    if (game->board) {
        dump["board"] = BoardJson(*game->board);
    }
}

}  // namespace

GameProbe GameScreenProbe() {
    // Plain functions that are handed the world at each call, so the probe holds no reference to a
    // scene and can be made before one exists.
    return GameProbe{.cellScreenPoint = CellScreenPoint,
                     .pairTaps = PairTaps,
                     .readGame = ReadGame,
                     .fillGame = FillGame};
}

}  // namespace pawpair::app
