#pragma once

#include <any>
#include <string>

#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/framework/ui/mono_frame.h"
#include "game/framework/ui/ripple_button.h"

namespace pawpair {

// A message with one confirm button. Each showing adds to the confirm button an action that
// dismisses the popup, and a dismissal takes every action off the button again.
class NotificationPopup : public framework::MonoFrame {
  public:
    void UpdateUI(std::string heading, std::string text);
    void Show(const std::any& data) override;
    void Dismiss() override;
    void OnCloseButtonClicked() override;

    engine::WeakRef<engine::Text> title;
    engine::WeakRef<engine::Text> status;
    engine::WeakRef<framework::RippleButton> confirmButton;
};

}  // namespace pawpair
