/*
 * Shows a tooltip over the hint button some time after a Normal level 1 board is laid out. Each
 * CREATE_BOARD event starts a delayed routine, and the conditions are tested when the delay ends.
 */
#include "game/presentation/board/first_level_hint.h"

#include "game/common/difficult_level.h"
#include "game/flow/game_manager.h"
#include "game/framework/event_dispatcher.h"
#include "game/presentation/board/tooltip.h"

namespace pawpair {

void FirstLevelHint::OnEnable() {
    framework::EventDispatcher::Instance().AddListener(EventType::CREATE_BOARD, this,
                                                       &FirstLevelHint::OnCreateBoard, 0);
}

void FirstLevelHint::OnDisable() {
    framework::EventDispatcher::Instance().RemoveListener(EventType::CREATE_BOARD, this,
                                                          &FirstLevelHint::OnCreateBoard);
}

void FirstLevelHint::OnCreateBoard(EventType, const std::any&) {
    // A board laid out during the delay starts the wait afresh, so two tooltips never queue up.
    pending_.Stop();
    pending_ = engine::Routines::Start(*this, ShowLater());
}

engine::Routine FirstLevelHint::ShowLater() {
    co_await engine::WaitSeconds(kDelay);
    // Read after the wait, since the level or the button may have changed meanwhile.
    const GameManager* manager = GameManager::Instance();
    if (manager == nullptr || manager->level != 1 ||
        manager->difficultLevel != DifficultLevel::Normal || !hintPosition) {
        co_return;
    }
    if (Tooltip* tooltip = Tooltip::Instance()) {
        tooltip->Show(kText, hintPosition->transform(), kSeconds, {});
    }
}

}  // namespace pawpair
