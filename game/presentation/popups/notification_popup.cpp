/*
 * Fills and runs a one-button message popup. Text goes in through UpdateUI after the frame opens,
 * and both the confirm and the close button end in Dismiss, which clears the confirm listeners
 * before the base class dismisses the frame.
 */
#include "game/presentation/popups/notification_popup.h"

#include <utility>

namespace pawpair {

void NotificationPopup::UpdateUI(std::string heading, std::string text) {
    if (title) {
        title->SetText(std::move(heading));
    }
    if (status) {
        status->SetText(std::move(text));
    }
}

void NotificationPopup::Show(const std::any& data) {
    if (confirmButton) {
        // The listener keeps a weak reference, so it does nothing if the popup is already gone.
        confirmButton->onClick.AddListener([popup = engine::WeakRef<NotificationPopup>{*this}] {
            if (NotificationPopup* live = popup.Get()) {
                live->Dismiss();
            }
        });
    }
    MonoFrame::Show(data);
}

void NotificationPopup::Dismiss() {
    if (confirmButton) {
        confirmButton->onClick.RemoveAllListeners();
    }
    MonoFrame::Dismiss();
}

void NotificationPopup::OnCloseButtonClicked() {
    Dismiss();
}

}  // namespace pawpair
