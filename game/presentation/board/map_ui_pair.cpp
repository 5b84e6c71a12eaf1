// The removal of an accepted pair on screen, the line between its tiles, and the score and
// countdown labels.
#include <algorithm>
#include <any>
#include <cmath>
#include <cstdio>

#include "engine/core/time.h"
#include "engine/tween/ease.h"
#include "engine/tween/tweens.h"
#include "game/audio/sound_manager.h"
#include "game/board/game_strategy.h"
#include "game/common/event_type.h"
#include "game/common/game_state.h"
#include "game/flow/game_manager.h"
#include "game/framework/event_dispatcher.h"
#include "game/presentation/board/map_ui.h"
#include "game/presentation/board/pair_tiles.h"
#include "game/presentation/board/square_view.h"

namespace pawpair {

engine::Routine MapUI::DoPair() {
    const Cell first = *firstSelectCell;
    const Cell second = *secondSelectCell;
    // A new layout during the removal frees these tiles.
    const PairTiles tiles{TileAt(first.row, first.col), TileAt(second.row, second.col)};
    Vibrate();
    DrawLine();
    co_await engine::WaitSeconds(0.05f);

    UpdateScoreTxt();
    auto& dispatcher = framework::EventDispatcher::Instance();
    dispatcher.Dispatch(EventType::DO_PAIR_FIRST, std::any{tiles});
    for (const auto& tile : tiles) {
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

    RefreshAfterCollapse(first, second);
    co_await engine::NextFrame();

    SetNonSelectCell(first);
    SetNonSelectCell(second);
    firstSelectCell.reset();
    secondSelectCell.reset();
    co_await engine::NextFrame();

    if (GameManager* manager = gameManager.Get()) {
        manager->CheckGameState();
        // Time may have run out meanwhile: only a removal still under way reopens the board.
        if (manager->state() == GameState::Matching) {
            manager->StateMachineChange(GameState::EnterLevel, nullptr);
        }
    }
}

void MapUI::RefreshAfterCollapse(const Cell& first, const Cell& second) {
    switch (static_cast<GameStrategy>(gameStrategy)) {
        case GameStrategy::Left:
        case GameStrategy::Right:
        case GameStrategy::LeftAndRight:
        case GameStrategy::XCenter:
            RefreshRow(first.row);
            if (second.row != first.row) {
                RefreshRow(second.row);
            }
            return;
        case GameStrategy::Bottom:
        case GameStrategy::Top:
        case GameStrategy::TopAndBottom:
        case GameStrategy::YCenter:
            RefreshColumn(first.col);
            if (second.col != first.col) {
                RefreshColumn(second.col);
            }
            return;
        default:
            return;
    }
}

// The border cell at the end of each line has no tile; FillCardToCell skips it.
void MapUI::RefreshRow(int32_t cellRow) {
    for (int32_t c = 1; c <= colNum - 1; ++c) {
        FillCardToCell((*matrix)(cellRow, c), Cell{cellRow, c});
    }
}

void MapUI::RefreshColumn(int32_t cellCol) {
    for (int32_t r = 1; r <= rowNum - 1; ++r) {
        FillCardToCell((*matrix)(r, cellCol), Cell{r, cellCol});
    }
}

void MapUI::DrawLine() {
    engine::LineRenderer* drawn = line.Get();
    if (drawn == nullptr) {
        return;
    }
    drawn->gameObject().SetActive(true);
    drawn->SetPositionCount(cellsOnLine.size());
    drawn->SetSortingLayerName(kLineSortingLayer);
    for (size_t i = 0; i < cellsOnLine.size(); ++i) {
        const Cell& at = cellsOnLine[i];
        const engine::Vector2 place =
            cellsPos[static_cast<size_t>(at.row)][static_cast<size_t>(at.col)];
        drawn->SetPosition(i, {place.x, place.y, kLineZ});
    }
}

void MapUI::UpdateScoreTxt() {
    const GameManager* manager = gameManager.Get();
    if (engine::Text* label = ScoreText.Get(); label != nullptr && manager != nullptr) {
        label->SetText("Score: " + std::to_string(manager->score));
    }
}

void MapUI::UpdateCountDownBar(float fillAmount) {
    engine::Text* label = countdownText.Get();
    const GameManager* manager = gameManager.Get();
    if (label != nullptr && manager != nullptr) {
        const auto minutes = static_cast<int>(manager->remainTime / 60);
        const auto seconds = static_cast<int>(std::fmod(manager->remainTime, 60.0f));
        char text[16];
        std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
        label->SetText(text);
    }
    if (engine::Image* bar = countDownBar.Get()) {
        const float step = engine::Time::deltaTime();
        const float now = bar->fillAmount();
        bar->SetFillAmount(now + std::clamp(fillAmount - now, -step, step));
    }
}

}  // namespace pawpair
