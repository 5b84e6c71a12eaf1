#pragma once

#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "game/framework/ui/mono_frame.h"

namespace pawpair {

// The dialog of a lost level, opened by the board 0.5 s after the time ran out: revive by watching
// a rewarded video, replay the level (the board stored which one), go home, or rate.
class LoseUI : public framework::MonoFrame {
  public:
    // How long a press of revive or replay keeps further presses of either out.
    static constexpr float kPressGuardSeconds = 0.4f;

    void GoHome();
    // Ignored while `clicked`. With a video loaded it is shown, and once watched the level goes on
    // with more time and the dialog closes; without one a notice opens over the dialog.
    void Revive();
    // Ignored while `clicked`; otherwise a new game of the same difficulty, then the dialog closes.
    void ResetGame();
    void Like();
    // The lost level waits for one of the dialog's choices.
    void OnBackKey() override {}

    // True for kPressGuardSeconds after a revive or replay press.
    bool clicked = false;

  private:
    // On the process-wide runner, so that it outlives the dialog; a dialog gone meanwhile is left
    // alone.
    static engine::Routine PressGuard(engine::WeakRef<LoseUI> dialog);
};

}  // namespace pawpair
