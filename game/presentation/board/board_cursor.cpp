/*
 * Turns arrows, submits and focus changes into a remembered cell, taps on the board and a marker
 * position. Reads of that cell go through CellOnBoard, which fits it to the view's present size,
 * so a new layout needs no notice here. PlaceMarker runs on focus changes and arrow moves, and in
 * each late update while shown, which keeps the marker on a view that moves or is laid out again.
 */
#include "game/presentation/board/board_cursor.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/transform.h"
#include "game/framework/ui/stack_ui.h"
#include "game/presentation/board/map_ui.h"

namespace pawpair {

Cell BoardCursor::Step(Cell from, framework::FocusMove move, int32_t rows, int32_t cols) {
    Cell to = from;
    switch (move) {
        case framework::FocusMove::Left:
            --to.col;
            break;
        case framework::FocusMove::Right:
            ++to.col;
            break;
        case framework::FocusMove::Up:
            ++to.row;
            break;
        case framework::FocusMove::Down:
            --to.row;
            break;
    }
    // The border ring is excluded: with 5 rows the interior is 1 to 3, so Up from row 3 gives 4
    // and returns `from`.
    const bool inside = to.row >= 1 && to.row <= rows - 2 && to.col >= 1 && to.col <= cols - 2;
    return inside ? to : from;
}

std::optional<Cell> BoardCursor::cursor() const {
    return shown_ ? CellOnBoard() : std::nullopt;
}

std::optional<Cell> BoardCursor::CellOnBoard() const {
    const MapUI* view = board.Get();
    // Under 3 rows or columns there is no interior, and the clamps below would get an upper bound
    // less than 1.
    if (view == nullptr || view->rowNum() < 3 || view->colNum() < 3) {
        return std::nullopt;
    }
    const Cell topLeft{view->rowNum() - 2, 1};
    const Cell at = cell_.value_or(topLeft);
    // cell_ itself stays unclamped until an arrow stores a new one: {2, 2} reads as {1, 2} on a 3
    // x 4 board.
    return Cell{std::clamp(at.row, 1, topLeft.row), std::clamp(at.col, 1, view->colNum() - 2)};
}

std::optional<engine::Rect> BoardCursor::FocusRect() const {
    const MapUI* view = board.Get();
    const framework::StackUI* stack = framework::StackUI::Instance();
    const bool open = stack != nullptr && stack->FrameCount() > 0;
    if (view == nullptr || !view->isActiveAndEnabled() || open || engine::Application::isPaused()) {
        return std::nullopt;
    }
    return view->BoardScreenRect();
}

void BoardCursor::OnFocus(bool focused) {
    shown_ = focused;
    PlaceMarker();
}

void BoardCursor::OnSubmit() {
    if (const std::optional<Cell> at = CellOnBoard()) {
        board->TapCell(*at);
    }
}

bool BoardCursor::OnArrow(framework::FocusMove move) {
    if (const std::optional<Cell> at = CellOnBoard()) {
        cell_ = Step(*at, move, board->rowNum(), board->colNum());
        PlaceMarker();
    }
    return true;
}

void BoardCursor::LateUpdate() {
    if (shown_) {
        PlaceMarker();
    }
}

void BoardCursor::PlaceMarker() {
    engine::GameObject* ring = marker.Get();
    if (ring == nullptr) {
        return;
    }
    const std::optional<Cell> at = cursor();
    ring->SetActive(at.has_value());
    if (!at) {
        placed_.reset();
        return;
    }
    const MapUI& view = *board;
    const engine::Vector2 middle =
        view.cellsPos()[static_cast<size_t>(at->row)][static_cast<size_t>(at->col)];
    const engine::Vector3 world = view.transform().TransformPoint({middle.x, middle.y, 0});
    const engine::Vector3 wanted{world.x, world.y, kMarkerZ};
    // An empty placed_ differs from any position, so the first placement after hiding is always
    // written.
    if (wanted != placed_) {
        ring->transform().SetPosition(wanted);
        placed_ = wanted;
    }
}

}  // namespace pawpair
