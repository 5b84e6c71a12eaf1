#pragma once

#include "game/framework/ui/mono_frame.h"

namespace pawpair {

// The settings frame. Its buttons are laid out for what the game may offer later and do nothing
// yet; the frame itself only opens and closes.
class SettingUI : public framework::MonoFrame {
  public:
    // The game's two social pages.
    void OnFanPage() {}
    void OnGroupPage() {}
    void OnMoreGames() {}
    void OnLeaderboard() {}
    void OnLanguage() {}
    void OnRate() {}
};

}  // namespace pawpair
