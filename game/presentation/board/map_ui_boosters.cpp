// The boosters on screen: the hint markers, the board after a shuffle or an undo, the extra time,
// and the video offered when one runs out. The rules and counts are the game manager's.
#include <utility>

#include "game/common/game_state.h"
#include "game/flow/game_manager.h"
#include "game/presentation/board/map_ui.h"
#include "game/presentation/popups/rewarded_video_offer.h"

namespace pawpair {

// The manager decides first, and its BoosterUse picks the path in Answer: Applied runs the member
// passed here at once, OfferVideo runs the same member after a watched video. Shuffe and DoRevert
// follow the same path.
void MapUI::SearchPair() {
    if (GameManager* manager = gameManager_.Get()) {
        Answer(manager->UseHint(), Booster::Hint, &MapUI::Search, kHintPlacement);
    }
}

void MapUI::Search() {
    const GameManager* manager = gameManager_.Get();
    // No manager and no pair both end as an empty optional, and the markers then stay as they are.
    if (const auto pair = manager != nullptr ? manager->HintPair() : std::nullopt) {
        PlaceMarkers(*pair, {0, 0}, kHintZ);
    }
}

void MapUI::AutoSearch() {
    // Stopping the earlier routine restarts the wait, so two quick calls leave one pending hint,
    // not two.
    cSearch.Stop();
    cSearch = engine::Routines::Start(*this, AutoSearchRoutine());
}

engine::Routine MapUI::AutoSearchRoutine() {
    co_await engine::WaitSeconds(kAutoSearchSeconds);
    // Looked up after the wait, because the manager may be gone by then.
    GameManager* manager = gameManager_.Get();
    if (manager == nullptr) {
        co_return;
    }
    if (const auto pair = manager->ShowHint()) {
        PlaceMarkers(*pair, kAutoHintOffset, 0);
    }
}

void MapUI::HighlightForSearch(const Cell&) {}

// The grid places are in the board root's space, which the camera fit may have moved.
engine::Vector3 MapUI::MarkerPosition(const Cell& cell, engine::Vector2 offset, float z) const {
    const engine::Vector2 at =
        cellsPos_[static_cast<size_t>(cell.row)][static_cast<size_t>(cell.col)];
    // The offset is added after the transform, so it is in world units and the board's scale does
    // not change it. The transformed z is dropped for the caller's.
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
    if (GameManager* manager = gameManager_.Get()) {
        Answer(manager->UseShuffle(), Booster::Shuffle, &MapUI::ShowShuffled, kShufflePlacement);
    }
}

// A use that is neither Applied nor OfferVideo falls through and leaves the screen unchanged.
void MapUI::Answer(BoosterUse use, Booster booster, void (MapUI::*shown)(), const char* placement) {
    if (use == BoosterUse::Applied) {
        (this->*shown)();
    } else if (use == BoosterUse::OfferVideo) {
        OfferVideo(placement, booster, shown);
    }
}

void MapUI::ShowShuffled() {
    HideMarkers();
}

void MapUI::DoRevert() {
    if (GameManager* manager = gameManager_.Get()) {
        Answer(manager->UseRevert(), Booster::Undo, &MapUI::Revert, kRevertPlacement);
    }
}

void MapUI::Revert() {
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
    const Level& level = manager->level();
    // With 60 of 120 seconds left the bar gets 0.5. A match time of 0 gives an empty bar instead
    // of a division by zero.
    UpdateCountDownBar(level.matchTime() > 0 ? level.remainTime() / level.matchTime() : 0);
}

void MapUI::RemoveBoomStep() {}

void MapUI::OfferVideo(const char* placement, Booster booster, void (MapUI::*shown)()) {
    // The video can outlast the view, so the callback holds a weak reference and looks up view and
    // manager again when the reward comes.
    engine::WeakRef<MapUI> view{*this};
    OfferRewardedVideo({.placement = placement,
                        .askFirst = true,
                        .owner = view,
                        .levelState = GameState::EnterLevel,
                        .apply = [view, booster, shown] {
                            MapUI* live = view.Get();
                            GameManager* manager =
                                live != nullptr ? live->gameManager_.Get() : nullptr;
                            // The manager is asked again here, since the level may have stopped
                            // taking boosters while the video ran. A refusal leaves the board as
                            // it is.
                            if (manager != nullptr && manager->ApplyWatched(booster)) {
                                (live->*shown)();
                            }
                        }});
}

}  // namespace pawpair
