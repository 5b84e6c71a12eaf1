#include "app/game_screen_probe.h"

#include <string_view>

#include "engine/core/world.h"
#include "game/flow/game_manager.h"
#include "game/flow/state_names.h"
#include "game/presentation/board/map_ui.h"

namespace pawpair::app {
namespace {

std::string_view StateName(GameState state) {
    for (const auto& [value, name] : StateNames<GameState>::kStates) {
        if (value == state) {
            return name;
        }
    }
    return "unknown";
}

nlohmann::ordered_json CellJson(const std::optional<Cell>& cell) {
    if (!cell) {
        return nullptr;
    }
    return nlohmann::ordered_json::array({cell->row, cell->col});
}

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

std::optional<engine::Vector2> CellScreenPoint(engine::World& world, Cell cell) {
    const MapUI* view = world.FindObjectOfType<MapUI>();
    if (view == nullptr) {
        return std::nullopt;
    }
    return view->CellScreenPoint(cell.row, cell.col);
}

void FillGame(engine::World& world, nlohmann::ordered_json& dump) {
    // A game scene whose manager has not started yet shows nothing of a game.
    const GameManager* manager = world.FindObjectOfType<GameManager>();
    if (manager == nullptr || manager->state() == GameState::Entry) {
        return;
    }
    dump["state"] = StateName(manager->state());
    dump["difficulty"] = ToString(manager->difficultLevel);
    dump["level"] = manager->level;
    dump["score"] = manager->score;
    dump["remainTime"] = manager->remainTime;
    dump["matchTime"] = manager->matchTime;
    dump["boosters"]["time"] = manager->TimeNum();
    if (const MapUI* view = world.FindObjectOfType<MapUI>()) {
        dump["selected"] = CellJson(view->firstSelectCell);
        dump["undoDepth"] = view->matrixCache.size();
    }
    if (manager->matrix) {
        dump["board"] = BoardJson(*manager->matrix);
    }
}

}  // namespace

GameProbe GameScreenProbe() {
    return GameProbe{.cellScreenPoint = CellScreenPoint, .fillGame = FillGame};
}

}  // namespace pawpair::app
