#pragma once

#include <string>

#include "game/framework/ui/mono_frame.h"

namespace pawpair {

// The data-consent notice. Leaving it in any way records consent (Settings::Gdpr).
class GDPRPopup : public framework::MonoFrame {
  public:
    // The privacy information's address, the build setting PAWPAIR_PRIVACY_PAGE.
    static const char* const kPrivacyPage;

    // The consent button.
    void OnClick();
    // Closes, then records consent.
    void OnCloseButtonClicked() override;
    // Opens `link` with the platform's URL opener; the notice stays open.
    void OpenLink();

    // The layout may point it elsewhere.
    std::string link = kPrivacyPage;
};

}  // namespace pawpair
