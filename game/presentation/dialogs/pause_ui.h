#pragma once

#include "game/framework/ui/mono_frame.h"

namespace pawpair {

// The rate-and-share dialog, opened from the home screen's settings button. Its close button
// dismisses it at once (the inherited OnCloseButtonClicked).
class PauseUI : public framework::MonoFrame {
  public:
    void OnRate();
    void OnShare();
};

}  // namespace pawpair
