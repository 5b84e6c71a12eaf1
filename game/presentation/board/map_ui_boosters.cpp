// The boosters: hint, shuffle, undo, extra time, and the video offered when one runs out.
#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "game/board/base_util.h"
#include "game/board/core_game.h"
#include "game/common/difficult_level.h"
#include "game/common/game_state.h"
#include "game/flow/game_manager.h"
#include "game/flow/settings.h"
#include "game/meta/popups/yes_no_popup.h"
#include "game/presentation/board/map_ui.h"
#include "game/services/ads/ads_center.h"
#include "game/services/ads/media.h"
#include "game/services/analytics.h"

namespace pawpair {
namespace {

int TileCount(const Matrix& board) {
    int tiles = 0;
    for (int32_t r = 0; r < board.Rows(); ++r) {
        for (int32_t c = 0; c < board.Cols(); ++c) {
            tiles += board(r, c) != 0;
        }
    }
    return tiles;
}

}  // namespace

GameManager* MapUI::PlayingManager() const {
    GameManager* manager = gameManager.Get();
    return manager != nullptr && manager->state() == GameState::EnterLevel ? manager : nullptr;
}

void MapUI::SearchPair() {
    if (PlayingManager() == nullptr) {
        return;
    }
    Analytics::Booster(Analytics::BoosterResult::Hint);
    if (gameManager->SearchNum() > 0) {
        Search();
        return;
    }
    const bool showing =
        (firstTarget && firstTarget->activeSelf()) || (secondTarget && secondTarget->activeSelf());
    if (!showing) {
        OfferVideo(kHintPlacement, &MapUI::Search);
    }
}

void MapUI::Search() {
    const auto pair = HintPair();
    if (!pair || hasHint) {
        return;
    }
    PlaceMarkers(*pair, {0, 0}, kHintZ);
    hasHint = true;
    gameManager->decreaseSearchNum();
}

void MapUI::AutoSearch() {
    cSearch.Stop();
    cSearch = engine::Routines::Start(*this, AutoSearchRoutine());
}

engine::Routine MapUI::AutoSearchRoutine() {
    co_await engine::WaitSeconds(kAutoSearchSeconds);
    const auto pair = HintPair();
    if (pair && !hasHint && PlayingManager() != nullptr) {
        PlaceMarkers(*pair, kAutoHintOffset, 0);
        hasHint = true;
    }
}

void MapUI::HighlightForSearch(const Cell&) {}

std::optional<std::pair<Cell, Cell>> MapUI::HintPair() const {
    const GameManager* manager = gameManager.Get();
    if (manager == nullptr || manager->currentPairCellIds.empty()) {
        return std::nullopt;
    }
    const auto [first, second] = *manager->currentPairCellIds.begin();
    return std::pair{BaseUtil::GetCellById(first, row, col),
                     BaseUtil::GetCellById(second, row, col)};
}

// The grid places are in the board root's space, which the camera fit may have moved.
engine::Vector3 MapUI::MarkerPosition(const Cell& cell, engine::Vector2 offset, float z) const {
    const engine::Vector2 at =
        cellsPos[static_cast<size_t>(cell.row)][static_cast<size_t>(cell.col)];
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
    GameManager* manager = PlayingManager();
    if (manager == nullptr || !matrix) {
        return;
    }
    if (TileCount(*matrix) < kMinShuffleTiles) {
        return;
    }
    Analytics::Booster(Analytics::BoosterResult::Shuffe);
    if (manager->ShuffeNum() <= 0) {
        OfferVideo(kShufflePlacement, &MapUI::ApplyShuffle);
        return;
    }
    manager->SetShuffeNum(manager->ShuffeNum() - 1);
    ApplyShuffle();
}

void MapUI::ApplyShuffle() {
    gameManager->ResetMap();
    hasHint = false;
    HideMarkers();
}

void MapUI::DoRevert() {
    if (PlayingManager() == nullptr || matrixCache.empty()) {
        return;
    }
    Analytics::Booster(Analytics::BoosterResult::Revert);
    if (Settings::RevertNum() <= 0) {
        OfferVideo(kRevertPlacement, &MapUI::Revert);
        return;
    }
    Settings::SetRevertNum(Settings::RevertNum() - 1);
    Revert();
}

void MapUI::Revert() {
    if (matrixCache.empty()) {
        return;
    }
    GameManager& manager = *gameManager;
    // Into the shared matrix, so that the manager and the view hold one board again.
    *manager.matrix = std::move(matrixCache.back());
    matrixCache.pop_back();
    matrix = manager.matrix;
    ResetCells();
    CreateCells();
    // The hint and the selection named the board and tiles that are gone.
    manager.currentPairCellIds = CoreGame::GetAvailablePair(*matrix);
    firstSelectCell.reset();
    secondSelectCell.reset();
}

void MapUI::addTime(float time) {
    GameManager* manager = PlayingManager();
    if (manager == nullptr || manager->timeNum <= 0) {
        return;
    }
    manager->SetTimeNum(manager->timeNum - 1);
    manager->remainTime = std::clamp(manager->remainTime + time, 0.0f, manager->matchTime);
    UpdateCountDownBar(manager->matchTime > 0 ? manager->remainTime / manager->matchTime : 0);
}

void MapUI::RemoveBoomStep() {}

void MapUI::OfferVideo(const char* placement, void (MapUI::*apply)()) {
    if (!Media::RewardedLoaded()) {
        YesNoPopup::Ask({"YES", std::nullopt, "ADS NOT LOAD", nullptr, nullptr});
        return;
    }
    engine::WeakRef<MapUI> view{*this};
    auto watch = [view, placement, apply] {
        AdsCenter* ads = AdsCenter::Instance();
        if (ads == nullptr) {
            engine::Log::Error(std::string{"Board view: no AdsCenter to show "} + placement);
            return;
        }
        ads->ShowReward(
            placement,
            [view, apply] {
                // The level may have ended, or the scene gone, while the video played.
                if (MapUI* live = view.Get(); live != nullptr && live->PlayingManager()) {
                    (live->*apply)();
                }
            },
            nullptr);
    };
    YesNoPopup::Ask({"WATCH", "NO", "You must see the ad to use it", std::move(watch), nullptr});
}

}  // namespace pawpair
