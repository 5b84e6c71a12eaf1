#pragma once

#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/board/cell.h"
#include "game/framework/ui/key_target.h"

namespace pawpair {

class MapUI;

// The keyboard's cursor over the board. The board is where the keyboard's focus lands on the game
// screen while no frame is open and nothing holds the game; there a ring (`marker`) shows over one
// interior cell, from the top-left one on. The arrows move it one cell at a time, over empty cells
// too (a pair's path runs through them), and stop at the interior's edges; Return or Space taps
// the cell's tile through MapUI::TapCell, under every rule of a tap. A new layout keeps the cursor
// on its cell, brought inside a smaller board.
class BoardCursor final : public framework::KeyTarget {
  public:
    // In front of the tiles and their selection, behind the connecting line.
    static constexpr float kMarkerZ = -2.5f;

    // Set by the scene's builder: the board view and the ring, an object of the scene's world.
    engine::WeakRef<MapUI> board;
    engine::WeakRef<engine::GameObject> marker;

    // The cell a move from `from` (an interior cell of a board of `rows` x `cols` with its border
    // ring) reaches: the neighbour that way (up is the next row), or `from` at the edge.
    static Cell Step(Cell from, framework::FocusMove move, int32_t rows, int32_t cols);

    // The cell under the ring while it shows; none while hidden.
    std::optional<Cell> cursor() const;

    std::string focusName() const override { return {}; }
    std::optional<engine::Rect> FocusRect() const override;
    bool isDefaultFocus() const override { return true; }
    bool showsOwnFocus() const override { return true; }
    void OnFocus(bool focused) override;
    void OnSubmit() override;
    bool OnArrow(framework::FocusMove move) override;

  protected:
    void LateUpdate() override;

  private:
    // The cursor's cell within the board's layout now; none without one.
    std::optional<Cell> CellOnBoard() const;
    void PlaceMarker();

    bool shown_ = false;
    std::optional<Cell> cell_;
    std::optional<engine::Vector3> placed_;
};

}  // namespace pawpair
