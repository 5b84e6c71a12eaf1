#include "game/presentation/fitting/fix_position.h"

#include "engine/camera/screen.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/routine/routine.h"
#include "engine/ui/canvas.h"
#include "game/common/difficult_level.h"
#include "game/flow/game_manager.h"
#include "game/framework/event_dispatcher.h"
#include "game/presentation/board/map_ui.h"

namespace pawpair {

void FixPosition::Awake() {
    if (engine::Canvas* canvas = engine::FittedCanvasAbove(gameObject())) {
        canvas->SetEnabled(false);
    }
}

void FixPosition::Start() {
    r = GetComponent<engine::RectTransform>();
    xoffset = kXOffset;
    started_ = true;
    Restart(true);
}

void FixPosition::OnEnable() {
    framework::EventDispatcher::Instance().AddListener(EventType::CREATE_BOARD, this,
                                                       &FixPosition::OnCreateBoard, 0);
    // After the camera's refit; the hint was pointed out when the board was laid out.
    screenListener_ = engine::Screen::Current().ListenToSize([this](int, int) {
        if (started_) {
            Restart(false);
        }
    });
}

void FixPosition::OnDisable() {
    framework::EventDispatcher::Instance().RemoveListener(EventType::CREATE_BOARD, this,
                                                          &FixPosition::OnCreateBoard);
    screenListener_.reset();
}

void FixPosition::OnCreateBoard(EventType, const std::any&) {
    // Before Start the dock is not known yet; Start begins the first docking itself.
    if (started_) {
        Restart(true);
    }
}

void FixPosition::Restart(bool pointToHint) {
    // A docking cut short by a new screen size still points to the hint when it ends.
    followsToHint_ = pointToHint || (follow_.IsRunning() && followsToHint_);
    follow_.Stop();
    Dock();
    follow_ = engine::Routines::Start(*this, Follow(followsToHint_));
}

bool FixPosition::Dock() {
    const GameManager* manager = GameManager::Instance();
    if (manager == nullptr || !manager->level().matrix()) {
        return false;
    }
    const auto* board = dynamic_cast<const MapUI*>(manager->mapUI());
    engine::RectTransform* dock = r.Get();
    engine::RectTransform* panel = buttons.Get();
    if (board == nullptr || dock == nullptr) {
        return false;
    }
    // A canvas is fitted to its camera only as it is drawn or looked at by the pointer; the dock
    // is read in the canvas's units of this frame's zoom.
    engine::Canvas* canvas = engine::FittedCanvasAbove(gameObject());
    transform().SetPosition({board->BoardSize().x * 0.5f, 0, 0});
    if (panel != nullptr) {
        const engine::Vector2 at = panel->anchoredPosition();
        panel->SetAnchoredPosition({dock->anchoredPosition().x - xoffset, at.y});
    }
    if (canvas != nullptr && !canvas->enabled()) {
        canvas->SetEnabled(true);
    }
    return true;
}

engine::Routine FixPosition::Follow(bool pointToHint) {
    co_await engine::NextFrame();
    float elapsed = 0;
    co_await engine::NextFrame();
    while (elapsed < kFollowSeconds) {
        if (Dock()) {
            elapsed += engine::Time::deltaTime();
        }
        co_await engine::NextFrame();
    }
    const GameManager* manager = GameManager::Instance();
    const engine::GameObject* hint = hintPosition.Get();
    if (pointToHint && manager != nullptr && manager->level().level() == 1 &&
        manager->difficultLevel() == DifficultLevel::Normal && hint != nullptr && tooltip) {
        tooltip(kHintText, hint->transform(), kHintSeconds);
    }
}

}  // namespace pawpair
