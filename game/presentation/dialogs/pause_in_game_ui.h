#pragma once

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/color.h"
#include "engine/ui/image.h"
#include "game/presentation/dialogs/pause_ui.h"

namespace pawpair {

// The pause dialog of a running game: resume, replay the level from its start, the sound
// switches, rate, share.
// Closing slides the panel away and fades the background; the game stays paused until the dialog
// has left the frame stack at the end of the slide.
class PauseInGameUI : public PauseUI {
  public:
    static constexpr float kClosedY = 3000;

    // A new game at the current level, then the dialog closes.
    void ResetGame();
    // The resume button, and the close after a replay. Only the first call slides the dialog out.
    void OnCloseButtonClicked() override;

    engine::WeakRef<engine::GameObject> main;  // the panel slid away on close
    engine::WeakRef<engine::Image> bg;         // the dimmed background, faded out on close
    engine::WeakRef<engine::Image> replay;     // the replay button's image, tinted buttonColor
    engine::Color buttonColor = engine::Color::White();
    float timeMove = 0.5f;  // seconds of the closing slide and fade

    bool isClosing() const { return closing_; }

  protected:
    void Start() override;

  private:
    bool closing_ = false;
};

}  // namespace pawpair
