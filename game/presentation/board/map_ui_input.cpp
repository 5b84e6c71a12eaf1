// The player's taps on the board: the selection and the start of a pair's removal.
#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/platform/platform.h"
#include "engine/ui/event_system.h"
#include "game/audio/sound_manager.h"
#include "game/common/difficult_level.h"
#include "game/common/report.h"
#include "game/flow/game_manager.h"
#include "game/presentation/board/haptics.h"
#include "game/presentation/board/map_ui.h"
#include "game/presentation/board/square_view.h"

namespace pawpair {

// Only the frame in which the pointer goes down counts, so holding or dragging selects nothing
// more.
void MapUI::Update() {
    const engine::Input& input = engine::Input::Current();
    if (!input.pointerWentDown()) {
        return;
    }
    if (SquareView* tile = TileTappedAt(input.pointerPosition())) {
        OnTileTapped(Cell{tile->row, tile->col});
    }
}

// Turns the cell into its screen point and sends that through TileTappedAt, so the refusals for
// the pointer hold here too. True means that a tile took the tap, not that a pair was found.
bool MapUI::TapCell(const Cell& cell) {
    const std::optional<engine::Vector2> point = CellScreenPoint(cell.row, cell.col);
    SquareView* tile = point ? TileTappedAt(*point) : nullptr;
    if (tile == nullptr) {
        return false;
    }
    OnTileTapped(Cell{tile->row, tile->col});
    return true;
}

// Gives null whenever the tap must not count. The checks run from the level's state to the
// controls to the ray, and each needs the earlier ones to have passed.
SquareView* MapUI::TileTappedAt(engine::Vector2 screenPoint) const {
    const GameManager* manager = gameManager_.Get();
    if (manager == nullptr || !manager->TakesTaps()) {
        return nullptr;
    }
    // A press on a control belongs to the control, also where a tile lies behind it.
    if (engine::EventSystem::Current().RaycastAt(screenPoint) != nullptr) {
        return nullptr;
    }
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) {
        return nullptr;
    }
    const auto hit = engine::Physics::Current().Raycast(camera->ScreenPointToRay(screenPoint));
    auto* tile = hit ? hit->gameObject().GetComponent<SquareView>() : nullptr;
    // Tiles may stand only inside the border ring, in rows 1 to rowNum_ - 2 and columns 1 to
    // colNum_ - 2. With 7 rows and 6 columns that is rows 1 to 5 and columns 1 to 4.
    if (tile == nullptr || tile->col < 1 || tile->col > colNum_ - 2 || tile->row < 1 ||
        tile->row > rowNum_ - 2) {
        return nullptr;
    }
    return tile;
}

// With nothing selected the tap selects. Otherwise it is tried as the second half of a pair, and
// on failure it becomes the new first selection.
void MapUI::OnTileTapped(const Cell& cell) {
    GameManager& manager = *gameManager_;
    if (!firstSelectCell_) {
        firstSelectCell_ = cell;
        SoundManager::PlayTouchDown();
        Vibrate();
    } else {
        secondSelectCell_ = cell;
        // The line of an earlier pair is dropped before the try, so a failed one leaves no old
        // path behind.
        cellsOnLine_.clear();
        std::optional<PairMatch> match = manager.TryMatch(*firstSelectCell_, *secondSelectCell_);
        if (!match) {
            // The old tile is released before the selection moves, since its cell is forgotten on
            // the next line. A tile tapped twice is released here and pressed again by
            // HighLightSelectedCard.
            SetNonSelectCell(*firstSelectCell_);
            firstSelectCell_ = secondSelectCell_;
            SoundManager::PlayTouchDown();
            Vibrate();
        } else {
            cellsOnLine_ = std::move(match->cellsOnLine);
            // DoPair reads both selected cells and cellsOnLine_, so these must be set before it
            // starts. The routine is kept in removal_.
            removal_ = engine::Routines::Start(*this, DoPair(std::move(match->movedCells)));
            if (manager.difficultLevel() == DifficultLevel::Tutorial) {
                AutoSearch();
            }
        }
    }
    HighLightSelectedCard();
}

void MapUI::HighLightSelectedCard() {
    if (!firstSelectCell_) {
        return;
    }
    // The tile is looked up by cell each time, because a new layout replaces the tiles.
    engine::GameObject* first = TileAt(firstSelectCell_->row, firstSelectCell_->col);
    auto* firstView = first != nullptr ? first->GetComponent<SquareView>() : nullptr;
    if (firstView == nullptr) {
        Report::Warning("MapUI::HighLightSelectedCard",
                        "no tile to highlight at " + firstSelectCell_->ToString());
        return;
    }
    firstView->SetPress();
    // After a failed second tap both name the same tile, which shakes once.
    if (secondSelectCell_ && *secondSelectCell_ != *firstSelectCell_) {
        engine::GameObject* second = TileAt(secondSelectCell_->row, secondSelectCell_->col);
        if (auto* secondView = second != nullptr ? second->GetComponent<SquareView>() : nullptr) {
            secondView->SetPress();
        }
    }
}

void MapUI::SetNonSelectCell(const Cell& cell) {
    engine::GameObject* tile = TileAt(cell.row, cell.col);
    if (auto* view = tile != nullptr ? tile->GetComponent<SquareView>() : nullptr) {
        view->Reset();
    }
}

void MapUI::ClearSelection() {
    // The tiles are released first, as the cells are needed to find them. After a failed second
    // tap both name one tile, which is then reset twice.
    for (const auto& selected : {firstSelectCell_, secondSelectCell_}) {
        if (selected) {
            SetNonSelectCell(*selected);
        }
    }
    firstSelectCell_.reset();
    secondSelectCell_.reset();
}

void MapUI::Vibrate() {
    VibrateIfAllowed(kVibrateMilliseconds);
}

}  // namespace pawpair
