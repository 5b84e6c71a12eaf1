/*
 * Closes the consent notice and records the consent, with the link opened separately.
 */
#include "game/presentation/popups/gdpr_popup.h"

#include "engine/platform/platform.h"
#include "game/common/game_services.h"
#include "game/flow/settings.h"

namespace pawpair {

const char* const GDPRPopup::kPrivacyPage = PAWPAIR_PRIVACY_PAGE;

void GDPRPopup::OnClick() {
    // Calls the override below, so the button records consent too.
    OnCloseButtonClicked();
}

void GDPRPopup::OnCloseButtonClicked() {
    MonoFrame::OnCloseButtonClicked();
    Settings::SetGdpr(true);
}

void GDPRPopup::OpenLink() {
    GameServices::platform().OpenUrl(link);
}

}  // namespace pawpair
