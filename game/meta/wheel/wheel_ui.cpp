/*
 * Close presses reach MonoFrame unless the wheel is running; with no controller they always do.
 */
#include "game/meta/wheel/wheel_ui.h"

namespace pawpair {

void WheelUI::OnCloseButtonClicked() {
    if (const SpinerController* wheel = spinerController.Get();
        wheel != nullptr && wheel->running) {
        return;
    }
    MonoFrame::OnCloseButtonClicked();
}

}  // namespace pawpair
