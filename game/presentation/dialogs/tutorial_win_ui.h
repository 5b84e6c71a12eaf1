#pragma once

#include "game/framework/ui/mono_frame.h"

namespace pawpair {

// The guided tutorial game's win: the first real game, or rating or sharing the app.
class TutorialWinUI final : public framework::MonoFrame {
  public:
    void Next();
    // Opens the store page without counting as rated, so the rating popup may still come.
    void Rate();
    void OnShare();
    // Waits for one of its choices.
    void OnBackKey() override {}
};

}  // namespace pawpair
