// The player's taps on the board: the selection and the start of a pair's removal.
#include "engine/camera/camera.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/platform/platform.h"
#include "engine/ui/event_system.h"
#include "game/audio/sound_manager.h"
#include "game/board/core_game.h"
#include "game/common/difficult_level.h"
#include "game/common/game_services.h"
#include "game/common/game_state.h"
#include "game/flow/game_manager.h"
#include "game/flow/settings.h"
#include "game/presentation/board/map_ui.h"
#include "game/presentation/board/square_view.h"

namespace pawpair {

void MapUI::Update() {
    if (SquareView* tile = TappedTile()) {
        OnTileTapped(Cell{tile->row, tile->col});
    }
}

SquareView* MapUI::TappedTile() const {
    if (!engine::Input::Current().pointerWentDown()) {
        return nullptr;
    }
    const GameManager* manager = gameManager.Get();
    if (manager == nullptr || manager->state() != GameState::EnterLevel || manager->IsPause() ||
        manager->remainTime <= 0) {
        return nullptr;
    }
    // A press on a control belongs to the control, also where a tile lies behind it.
    if (engine::EventSystem::Current().IsPointerOverGameObject()) {
        return nullptr;
    }
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) {
        return nullptr;
    }
    const auto hit = engine::Physics::Current().Raycast(
        camera->ScreenPointToRay(engine::Input::Current().pointerPosition()));
    auto* tile = hit ? hit->gameObject().GetComponent<SquareView>() : nullptr;
    if (tile == nullptr || tile->col < 1 || tile->col > colNum - 2 || tile->row < 1 ||
        tile->row > rowNum - 2) {
        return nullptr;
    }
    return tile;
}

void MapUI::OnTileTapped(const Cell& cell) {
    GameManager& manager = *gameManager;
    if (!firstSelectCell) {
        firstSelectCell = cell;
        SoundManager::PlayTouchDown();
        Vibrate();
    } else {
        secondSelectCell = cell;
        cellsOnLine.clear();
        cellsOnLine =
            CoreGame::GetWayBetweenTwoCell(*manager.matrix, *firstSelectCell, *secondSelectCell);
        if (cellsOnLine.empty()) {
            SetNonSelectCell(*firstSelectCell);
            firstSelectCell = secondSelectCell;
            SoundManager::PlayTouchDown();
            Vibrate();
        } else {
            manager.StateMachineChange(GameState::Matching, nullptr);
            matrixCache.push_back(*manager.matrix);
            manager.DoPair(*firstSelectCell, *secondSelectCell);
            removal_ = engine::Routines::Start(*this, DoPair());
            if (manager.difficultLevel == DifficultLevel::Tutorial) {
                AutoSearch();
            }
            hasHint = false;
        }
    }
    HighLightSelectedCard();
}

void MapUI::HighLightSelectedCard() {
    if (!firstSelectCell) {
        return;
    }
    engine::GameObject* first = TileAt(firstSelectCell->row, firstSelectCell->col);
    auto* firstView = first != nullptr ? first->GetComponent<SquareView>() : nullptr;
    if (firstView == nullptr) {
        engine::Log::Warning("No tile to highlight at " + firstSelectCell->ToString());
        return;
    }
    firstView->SetPress();
    // After a failed second tap both name the same tile, which shakes once.
    if (secondSelectCell && *secondSelectCell != *firstSelectCell) {
        engine::GameObject* second = TileAt(secondSelectCell->row, secondSelectCell->col);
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

void MapUI::Vibrate() {
    if (Settings::Vibrate()) {
        GameServices::platform().Vibrate(kVibrateMilliseconds);
    }
}

}  // namespace pawpair
