#pragma once

#include "game/framework/ui/mono_frame.h"

namespace pawpair {

// The settings dialog, opened from the home screen's settings button: the sound switches (the
// Toggles on its buttons), rate and share. Its close button dismisses it at once (the inherited
// OnCloseButtonClicked).
class PauseUI : public framework::MonoFrame {
  public:
    void OnRate();
    void OnShare();
};

}  // namespace pawpair
