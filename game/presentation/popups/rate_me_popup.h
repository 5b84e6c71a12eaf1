#pragma once

#include "game/framework/ui/mono_frame.h"

namespace pawpair {

// The rating prompt. Closing it without rating changes nothing, so it may be offered again.
class RateMePopup : public framework::MonoFrame {
  public:
    // Remembers that the player rated (Settings::Rated), opens the game's store page, reports
    // "rate_us" from "rate_popup" and closes.
    void Rate();
};

}  // namespace pawpair
