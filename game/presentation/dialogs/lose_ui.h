#pragma once

#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "game/framework/ui/mono_frame.h"

namespace pawpair {

// The dialog of a lost level, opened by the board 0.5 s after the time ran out: replay the level
// (the board stored which one), go home, or rate.
class LoseUI : public framework::MonoFrame {
  public:
    // How long a press of replay keeps further presses out.
    static constexpr float kPressGuardSeconds = 0.4f;

    void GoHome();
    // Ignored while `clicked`; otherwise a new game of the same difficulty, then the dialog closes.
    void ResetGame();
    void Like();

    // True for kPressGuardSeconds after a replay press.
    bool clicked = false;

  private:
    // On the process-wide runner, so that it outlives the dialog; a dialog gone meanwhile is left
    // alone.
    static engine::Routine PressGuard(engine::WeakRef<LoseUI> dialog);
};

}  // namespace pawpair
