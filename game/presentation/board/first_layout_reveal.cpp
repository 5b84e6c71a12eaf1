/*
 * Awake switches off the canvas above when the game has no board yet, and the first CREATE_BOARD
 * heard while enabled switches it on again. Only the canvas is disabled, not its object, so this
 * component can go on listening.
 */
#include "game/presentation/board/first_layout_reveal.h"

#include "engine/ui/canvas.h"
#include "game/flow/game_manager.h"
#include "game/framework/event_dispatcher.h"

namespace pawpair {

void FirstLayoutReveal::Awake() {
    const GameManager* manager = GameManager::Instance();
    // With a board already laid out, hiding the canvas would leave it dark until the next
    // CREATE_BOARD.
    if (manager != nullptr && manager->level().matrix()) {
        return;
    }
    if (engine::Canvas* canvas = engine::FittedCanvasAbove(gameObject())) {
        canvas->SetEnabled(false);
    }
}

void FirstLayoutReveal::OnEnable() {
    framework::EventDispatcher::Instance().AddListener(EventType::CREATE_BOARD, this,
                                                       &FirstLayoutReveal::OnCreateBoard, 0);
}

void FirstLayoutReveal::OnDisable() {
    framework::EventDispatcher::Instance().RemoveListener(EventType::CREATE_BOARD, this,
                                                          &FirstLayoutReveal::OnCreateBoard);
}

void FirstLayoutReveal::OnCreateBoard(EventType, const std::any&) {
    // Later boards find the canvas enabled and change nothing.
    if (engine::Canvas* canvas = engine::FittedCanvasAbove(gameObject());
        canvas != nullptr && !canvas->enabled()) {
        canvas->SetEnabled(true);
    }
}

}  // namespace pawpair
