#pragma once

#include <optional>
#include <string>

#include "engine/core/object.h"
#include "game/framework/ui/key_target.h"
#include "game/meta/pets/player_controller.h"

namespace pawpair {

// A walking pet as the keyboard's focus reaches it, after the home screen's buttons: Return
// picks it up through the island's PlayerController, the arrows then carry it over the ground,
// Return lets it go; the focus moving on or the pointer coming back drops it too. Named by the
// pet's id; out of reach while a frame is open or no camera shows it.
class PetKeyTarget final : public framework::KeyTarget {
  public:
    // How far an arrow carries the pet, as a share of the screen's height.
    static constexpr float kStepShare = 0.025f;

    std::string focusName() const override;
    std::optional<engine::Rect> FocusRect() const override;
    void OnFocus(bool focused) override;
    void OnSubmit() override;
    bool OnArrow(framework::FocusMove move) override;

  private:
    // The island's controller, found once.
    PlayerController* Controller();
    bool Held() const;

    engine::WeakRef<PlayerController> controller_;
};

}  // namespace pawpair
