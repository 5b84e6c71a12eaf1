/*
 * Registers a template that builds a notification popup in code, so that tests can open one
 * through StackUI::Show. It has to run before the first Show.
 */
#pragma once

#include "engine/core/game_object.h"
#include "engine/resources/resources.h"
#include "engine/ui/text.h"
#include "game/framework/ui/ripple_button.h"
#include "game/presentation/popups/notification_popup.h"

namespace pawpair::testing {

// A notification popup with the parts the game's template has.
inline void RegisterTestNotificationPopup() {
    // The key is the popup's name twice, joined by a slash, the pattern RegisterBare in the popup
    // tests follows too.
    engine::Resources::RegisterTemplate("NotificationPopup/NotificationPopup", [] {
        auto root = engine::GameObject::Create("NotificationPopup");
        auto& popup = root->AddComponent<NotificationPopup>();
        popup.title = root->CreateChild("Title").AddComponent<engine::Text>();
        popup.status = root->CreateChild("Status").AddComponent<engine::Text>();
        popup.confirmButton =
            root->CreateChild("ConfirmButton").AddComponent<framework::RippleButton>();
        return root;
    });
}

}  // namespace pawpair::testing
