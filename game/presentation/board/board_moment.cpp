/*
 * Ties a timed display to the level that was current when the moment was built, by polling the
 * manager once a frame and comparing level number and state.
 */
#include "game/presentation/board/board_moment.h"

#include <utility>

#include "engine/core/time.h"
#include "engine/routine/routines.h"
#include "game/common/game_state.h"

namespace pawpair {

BoardMoment::BoardMoment() {
    if (GameManager* manager = GameManager::Instance()) {
        manager_ = *manager;
        hadManager_ = true;
        level_ = manager->level().level();
    }
}

bool BoardMoment::Held() const {
    const GameManager* manager = manager_.Get();
    return manager != nullptr && manager->IsPause();
}

bool BoardMoment::Over() const {
    const GameManager* manager = manager_.Get();
    if (manager == nullptr) {
        // Tells a manager that has since gone (over) from one that was never there (not over).
        return hadManager_;
    }
    const GameState state = manager->state();
    return manager->level().level() != level_ || state == GameState::EndLevel ||
           state == GameState::EndGame;
}

// The arguments are taken by value so they outlive the caller across the waits; the default moment
// is built at the call.
engine::Routine BoardMoment::Show(float seconds, std::function<void(bool shown)> show,
                                  BoardMoment moment) {
    while (seconds > 0 && !moment.Over()) {
        const bool held = moment.Held();
        show(!held);
        if (!held) {
            seconds -= engine::Time::deltaTime();
        }
        co_await engine::NextFrame();
    }
    show(false);
}

}  // namespace pawpair
