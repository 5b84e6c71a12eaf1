/*
 * Swells the button while it is held and runs onClick on a click. Pressing starts the Grow
 * routine; releasing stops it and restores the scale read in Start.
 */
#include "game/framework/ui/ripple_button.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/framework/ui/click_sound.h"

namespace pawpair::framework {

void RippleButton::Start() {
    baseScale_ = transform().localScale();
}

void RippleButton::OnEnable() {
    // Switching the button off and on lets an invokeOnce button fire again.
    invoked_ = false;
}

void RippleButton::OnPointerDown(const engine::PointerEventData& /*event*/) {
    if (interactable) {
        // Two Grow routines at once would both write the scale.
        press_.Stop();
        press_ = engine::Routines::Start(*this, Grow());
    }
}

void RippleButton::OnPointerUp(const engine::PointerEventData& /*event*/) {
    press_.Stop();
    transform().SetLocalScale(baseScale_);
}

void RippleButton::OnPointerClick(const engine::PointerEventData& /*event*/) {
    if (!interactable || (invokeOnce && invoked_)) {
        return;
    }
    if (playSoundClick) {
        engine::World::Current().Service<ClickSound>().Play();
    }
    onClick.Invoke();
    invoked_ = true;
}

engine::Routine RippleButton::Grow() {
    float elapsed = 0;
    while (elapsed < ZoomInTime) {
        elapsed += engine::Time::deltaTime();
        float t = std::clamp(elapsed / ZoomInTime, 0.0f, 1.0f);
        // Linear from base to base * activeScale: base 1, activeScale 1.2 and t 0.5 give 1.1. The
        // clamp keeps a long frame from overshooting.
        transform().SetLocalScale(baseScale_ + (baseScale_ * activeScale - baseScale_) * t);
        co_await engine::NextFrame();
    }
}

}  // namespace pawpair::framework
