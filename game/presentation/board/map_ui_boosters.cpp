// The boosters on screen: the hint markers, the board after a shuffle or an undo, the extra time,
// and the video offered when one runs out. The rules and counts are the game manager's.
#include <utility>

#include "game/common/game_state.h"
#include "game/flow/game_manager.h"
#include "game/presentation/popups/rewarded_video_offer.h"
#include "game/presentation/board/map_ui.h"

namespace pawpair {

void MapUI::SearchPair() {
    GameManager* manager = gameManager_.Get();
    if (manager == nullptr) {
        return;
    }
    const bool showing =
        (firstTarget && firstTarget->activeSelf()) || (secondTarget && secondTarget->activeSelf());
    switch (manager->UseHint(showing)) {
        case BoosterUse::Applied:
            Search();
            return;
        case BoosterUse::OfferVideo:
            OfferVideo(kHintPlacement, [](MapUI& view) { view.Search(); });
            return;
        case BoosterUse::Refused:
            return;
    }
}

void MapUI::Search() {
    GameManager* manager = gameManager_.Get();
    const auto pair = manager != nullptr ? manager->HintPair() : std::nullopt;
    if (!pair || hasHint_) {
        return;
    }
    PlaceMarkers(*pair, {0, 0}, kHintZ);
    hasHint_ = true;
    manager->decreaseSearchNum();
}

void MapUI::AutoSearch() {
    cSearch.Stop();
    cSearch = engine::Routines::Start(*this, AutoSearchRoutine());
}

engine::Routine MapUI::AutoSearchRoutine() {
    co_await engine::WaitSeconds(kAutoSearchSeconds);
    const GameManager* manager = gameManager_.Get();
    if (manager == nullptr || manager->state() != GameState::EnterLevel) {
        co_return;
    }
    const auto pair = manager->HintPair();
    if (pair && !hasHint_) {
        PlaceMarkers(*pair, kAutoHintOffset, 0);
        hasHint_ = true;
    }
}

void MapUI::HighlightForSearch(const Cell&) {}

// The grid places are in the board root's space, which the camera fit may have moved.
engine::Vector3 MapUI::MarkerPosition(const Cell& cell, engine::Vector2 offset, float z) const {
    const engine::Vector2 at =
        cellsPos_[static_cast<size_t>(cell.row)][static_cast<size_t>(cell.col)];
    engine::Vector3 world = transform().TransformPoint({at.x, at.y, 0});
    return {world.x + offset.x, world.y + offset.y, z};
}

void MapUI::PlaceMarkers(const std::pair<Cell, Cell>& pair, engine::Vector2 offset, float z) {
    const std::pair<engine::GameObject*, Cell> markers[] = {{firstTarget.Get(), pair.first},
                                                            {secondTarget.Get(), pair.second}};
    for (const auto& [marker, cell] : markers) {
        if (marker != nullptr) {
            marker->transform().SetPosition(MarkerPosition(cell, offset, z));
            marker->SetActive(true);
        }
    }
}

void MapUI::HideMarkers() {
    for (const auto& marker : {firstTarget, secondTarget}) {
        if (engine::GameObject* object = marker.Get()) {
            object->SetActive(false);
        }
    }
}

void MapUI::Shuffe() {
    GameManager* manager = gameManager_.Get();
    if (manager == nullptr) {
        return;
    }
    Answer(manager->UseShuffle(), &MapUI::ShowShuffled, kShufflePlacement, [](MapUI& view) {
        view.gameManager_->ResetMap();
        view.ShowShuffled();
    });
}

void MapUI::Answer(BoosterUse use, void (MapUI::*shown)(), const char* placement,
                   void (*watched)(MapUI&)) {
    if (use == BoosterUse::Applied) {
        (this->*shown)();
    } else if (use == BoosterUse::OfferVideo) {
        OfferVideo(placement, watched);
    }
}

void MapUI::ShowShuffled() {
    hasHint_ = false;
    HideMarkers();
}

void MapUI::DoRevert() {
    GameManager* manager = gameManager_.Get();
    if (manager == nullptr) {
        return;
    }
    Answer(manager->UseRevert(), &MapUI::ShowReverted, kRevertPlacement, [](MapUI& view) {
        if (view.gameManager_->Revert()) {
            view.ShowReverted();
        }
    });
}

void MapUI::ShowReverted() {
    ResetCells();
    CreateCells();
    // The selection named tiles that are gone.
    firstSelectCell_.reset();
    secondSelectCell_.reset();
}

void MapUI::addTime(float time) {
    GameManager* manager = gameManager_.Get();
    if (manager == nullptr || !manager->addTime(time)) {
        return;
    }
    UpdateCountDownBar(manager->matchTime > 0 ? manager->remainTime / manager->matchTime : 0);
}

void MapUI::RemoveBoomStep() {}

void MapUI::OfferVideo(const char* placement, void (*apply)(MapUI&)) {
    engine::WeakRef<MapUI> view{*this};
    OfferRewardedVideo({.placement = placement,
                        .askFirst = true,
                        .owner = view,
                        .levelState = GameState::EnterLevel,
                        .apply = [view, apply] {
                            if (MapUI* live = view.Get(); live != nullptr && live->gameManager_) {
                                apply(*live);
                            }
                        }});
}

}  // namespace pawpair
