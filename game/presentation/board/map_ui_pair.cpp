// The removal of an accepted pair on screen, the line between its tiles, and the score and
// countdown labels.
#include <algorithm>
#include <any>

#include "engine/core/time.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"
#include "game/audio/sound_manager.h"
#include "game/common/event_type.h"
#include "game/flow/game_manager.h"
#include "game/framework/event_dispatcher.h"
#include "game/presentation/board/countdown_label.h"
#include "game/presentation/board/map_ui.h"
#include "game/presentation/board/pair_tiles.h"
#include "game/presentation/board/square_view.h"

namespace pawpair {

// Runs over several frames: the first pair event after 0.05 s, the second at 0.2 s, the tiles
// hidden at 0.3 s and the board opened three frames later. The moved cells are taken by value
// because the routine outlives its caller.
engine::Routine MapUI::DoPair(std::vector<Cell> movedCells) {
    // Copies are kept for the steps after the waits. Both selections must be set when the routine
    // starts.
    const Cell first = *firstSelectCell_;
    const Cell second = *secondSelectCell_;
    // A new layout during the removal frees these tiles.
    const PairTiles tiles{TileAt(first.row, first.col), TileAt(second.row, second.col)};
    Vibrate();
    DrawLine();
    co_await engine::WaitSeconds(0.05f);

    // The level counted the points when the pair was accepted, but the label follows only now.
    UpdateScoreTxt();
    auto& dispatcher = framework::EventDispatcher::Instance();
    dispatcher.Dispatch(EventType::DO_PAIR_FIRST, std::any{tiles});
    for (const auto& tile : tiles) {
        // Each tile is fetched anew after a wait, since its object may be gone by then.
        if (engine::GameObject* object = tile.Get()) {
            engine::Tweens::LocalMoveZ(object->transform(), kSinkZ, kSinkSeconds)
                .SetEase(engine::Ease::InBack);
            if (auto* view = object->GetComponent<SquareView>()) {
                view->OnPairEvent();
            }
        }
    }
    co_await engine::WaitSeconds(0.15f);

    if (engine::LineRenderer* drawn = line.Get()) {
        drawn->gameObject().SetActive(false);
    }
    dispatcher.Dispatch(EventType::DO_PAIR, std::any{PairTiles{tiles}});
    co_await engine::WaitSeconds(0.1f);

    for (const auto& tile : tiles) {
        if (engine::GameObject* object = tile.Get()) {
            object->SetActive(false);
        }
    }
    for (const auto& marker : {firstTarget, secondTarget}) {
        if (engine::GameObject* object = marker.Get()) {
            object->SetActive(false);
        }
    }
    SoundManager::PlayTouchUp();
    co_await engine::NextFrame();

    // The refresh comes after the tiles are hidden, so a tile that slid into a removed cell is
    // shown again and not hidden by this removal.
    RefreshAfterCollapse(movedCells, first, second);
    co_await engine::NextFrame();

    SetNonSelectCell(first);
    SetNonSelectCell(second);
    firstSelectCell_.reset();
    secondSelectCell_.reset();
    co_await engine::NextFrame();

    // Comes last because it ends the Matching state. If taps were taken before the selection is
    // cleared, the next one would be tried against the removed tile.
    if (GameManager* manager = gameManager_.Get()) {
        manager->FinishMatching();
    }
}

// Brings the tiles of the changed cells in line with the matrix, which already holds the collapsed
// board.
void MapUI::RefreshAfterCollapse(const std::vector<Cell>& movedCells, const Cell& first,
                                 const Cell& second) {
    if (!matrix_) {
        return;
    }
    for (const Cell& cell : movedCells) {
        const int32_t kind = (*matrix_)(cell.row, cell.col);
        // A removed tile that nothing slid into was hidden by the removal and stays as it sank.
        if (kind == 0 && (cell == first || cell == second)) {
            continue;
        }
        FillCardToCell(kind, cell);
    }
}

// Sets one point for each cell on the path, so two neighbours give two points. The places cover
// the border ring as well, so a path can run outside the tiles.
void MapUI::DrawLine() {
    engine::LineRenderer* drawn = line.Get();
    if (drawn == nullptr) {
        return;
    }
    drawn->gameObject().SetActive(true);
    drawn->SetPositionCount(cellsOnLine_.size());
    drawn->SetSortingLayerName(kLineSortingLayer);
    for (size_t i = 0; i < cellsOnLine_.size(); ++i) {
        const Cell& at = cellsOnLine_[i];
        const engine::Vector2 place =
            cellsPos_[static_cast<size_t>(at.row)][static_cast<size_t>(at.col)];
        drawn->SetPosition(i, {place.x, place.y, kLineZ});
    }
}

// The label is not written here: its new value travels with SCORE_CHANGED.
void MapUI::UpdateScoreTxt() {
    if (const GameManager* manager = gameManager_.Get()) {
        framework::EventDispatcher::Instance().Dispatch(EventType::SCORE_CHANGED,
                                                        std::any{manager->level().score()});
    }
}

void MapUI::UpdateCountDownBar(float fillAmount) {
    engine::Text* label = countdownText.Get();
    const GameManager* manager = gameManager_.Get();
    if (label != nullptr && manager != nullptr) {
        label->SetText(CountdownLabel::TextFor(manager->level().remainTime()));
    }
    if (engine::Image* bar = countDownBar.Get()) {
        const float step = engine::Time::deltaTime();
        const float now = bar->fillAmount();
        // Moves towards the target by at most the frame's time. At 60 frames a second a full bar
        // with target 0 goes to about 0.983, and a full sweep takes one second. With a frame time
        // of 0 the bar stands still.
        bar->SetFillAmount(now + std::clamp(fillAmount - now, -step, step));
    }
}

}  // namespace pawpair
