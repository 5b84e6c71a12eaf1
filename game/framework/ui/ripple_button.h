#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/routine/routines.h"
#include "engine/ui/click_event.h"
#include "engine/ui/event_system.h"

namespace pawpair::framework {

// A button that grows while pressed and, on a click, plays the click sound (ClickSound) and runs
// its callbacks. Put it on a control with a raycast target (an Image).
class RippleButton final : public engine::Component,
                           public engine::PointerDownHandler,
                           public engine::PointerUpHandler,
                           public engine::PointerClickHandler {
  public:
    // Seconds the press takes to reach full size.
    static constexpr float ZoomInTime = 0.1f;

    // Fires only once until the button is enabled again or ResetInvokeState is called.
    bool invokeOnce = false;
    // The scale reached while pressed, as a factor of baseScale.
    float activeScale = 1.2f;
    // When false the button neither grows nor fires.
    bool interactable = true;
    bool playSoundClick = true;
    engine::ClickEvent onClick;

    // Fired since it was last enabled or reset.
    bool invoked() const { return invoked_; }
    // The resting scale, the object's own when the button starts.
    engine::Vector3 baseScale() const { return baseScale_; }
    void ResetInvokeState() { invoked_ = false; }

    void OnPointerDown(const engine::PointerEventData& event) override;
    void OnPointerUp(const engine::PointerEventData& event) override;
    void OnPointerClick(const engine::PointerEventData& event) override;

  protected:
    void Start() override;
    void OnEnable() override;

  private:
    engine::Routine Grow();

    bool invoked_ = false;
    engine::Vector3 baseScale_ = engine::Vector3::One();
    engine::RoutineHandle press_;
};

}  // namespace pawpair::framework
