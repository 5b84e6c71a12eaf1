#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/common/event_type.h"
#include "game/common/timers/time_count_down.h"
#include "game/framework/ui/ripple_button.h"

namespace pawpair {

// The home screen's button to the wheel, with a label under it: "Spin" while it takes a press.
// After a spin it is greyed and locked, the label showing the time left, until a cooldown of
// `timeCount` minutes has passed on the wall clock, also across restarts; a new player finds it
// available. At its start it grants a prize that a spin cut short left behind. With no prize
// group in the catalogue it stays greyed and locked, without a label.
class WheelButton : public engine::Component {
  public:
    static constexpr const char* WHEEL_COUNT_DOWN = "WHEEL_COUNT_DOWN";
    // The label while the wheel can be spun.
    static constexpr const char* kSpinLabel = "Spin";

    std::unique_ptr<TimeCountDown> time;
    // Greyed through its material's "_Intensity".
    engine::WeakRef<engine::Image> image;
    engine::WeakRef<framework::RippleButton> rippleButton;
    // The label under the button: "Spin", or the time left.
    engine::WeakRef<engine::Text> timeText;
    // The cooldown's length in minutes.
    int32_t timeCount = 10;

    // Whether the button takes a press now.
    bool clickable() const;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

  private:
    // Locks the button and shows the time left, once a second, until the cooldown is over; then
    // the button takes a press and its label says "Spin".
    engine::Routine UpdateTime();
    void OnWheelDone(EventType type, const std::any& data);
    void SetAvailable(bool available);
};

}  // namespace pawpair
