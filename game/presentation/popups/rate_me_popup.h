#pragma once

#include <any>

#include "game/framework/ui/mono_frame.h"

namespace pawpair {

// The rating prompt. Closing it without rating changes nothing, so it may be offered again. It is
// kept in the profile (Settings::RatePromptKept) from the moment it opens until the player closes
// it, so that a game closed while it shows offers it again at the next start (KeptOffers).
class RateMePopup : public framework::MonoFrame {
  public:
    // Shows the frame and keeps it, flushed.
    void Show(const std::any& data) override;
    // Remembers that the player rated (Settings::Rated), opens the game's store page, reports
    // "rate_us" from "rate_popup" and closes.
    void Rate();
    // Closes it and forgets the kept prompt.
    void OnCloseButtonClicked() override;
};

}  // namespace pawpair
