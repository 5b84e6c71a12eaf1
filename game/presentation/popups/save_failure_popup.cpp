/*
 * Tells the player that saving fails, through a callback installed in the world's
 * SaveFailureNotice. The callback returns whether the player was told: after false the next failed
 * save calls it again, after true later failures open no further popup.
 */
#include "game/presentation/popups/save_failure_popup.h"

#include "engine/core/world.h"
#include "game/common/report.h"
#include "game/common/save_failure_notice.h"
#include "game/framework/ui/stack_ui.h"
#include "game/presentation/popups/notification_popup.h"

namespace pawpair {
namespace {

constexpr const char* kTitle = "Not saved";
// Broken into lines for the popup's label, which does not wrap.
constexpr const char* kText =
    "Progress cannot be saved.\nThe device refuses to store it,\nso what you play now\nmay be "
    "lost.";

bool ShowSaveFailure() {
    framework::StackUI* stack = framework::StackUI::Instance();
    // Show can give null even with a stack, so both cases meet in the one check below.
    NotificationPopup* popup = stack != nullptr ? stack->Show<NotificationPopup>() : nullptr;
    if (popup == nullptr) {
        Report::Warning("SaveFailurePopup::Show",
                        "no frame stack to tell the player that progress cannot be saved");
        return false;
    }
    popup->UpdateUI(kTitle, kText);
    return true;
}

}  // namespace

void InstallSaveFailurePopup(engine::World& world) {
    world.Service<SaveFailureNotice>().Install(ShowSaveFailure);
}

}  // namespace pawpair
