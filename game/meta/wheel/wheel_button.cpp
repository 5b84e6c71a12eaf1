/*
 * Locks the wheel's button during the cooldown and keeps its label up to date. Start creates the
 * countdown, pays a prize left over from an earlier spin and then runs UpdateTime, which polls the
 * countdown once a second and unlocks the button at its end. WHEEL_DONE resets the countdown and
 * runs the same routine again.
 */
#include "game/meta/wheel/wheel_button.h"

#include "engine/render/material.h"
#include "engine/routine/routines.h"
#include "game/framework/event_dispatcher.h"
#include "game/meta/wheel/spiner_resource.h"
#include "game/meta/wheel/wheel_prize.h"

namespace pawpair {

bool WheelButton::clickable() const {
    const framework::RippleButton* button = rippleButton.Get();
    return button != nullptr && button->interactable;
}

void WheelButton::OnEnable() {
    framework::EventDispatcher::Instance().AddListener(EventType::WHEEL_DONE, this,
                                                       &WheelButton::OnWheelDone, 0);
}

void WheelButton::OnDisable() {
    framework::EventDispatcher::Instance().RemoveListener(EventType::WHEEL_DONE, this,
                                                          &WheelButton::OnWheelDone);
}

void WheelButton::Start() {
    // The countdown takes seconds: 10 minutes become 600.
    time = std::make_unique<TimeCountDown>(WHEEL_COUNT_DOWN, timeCount * 60, true);
    // Comes before UpdateTime, so that a cooldown started by this grant already locks the button.
    WheelPrize::GrantKept();
    if (!SpinerResource::HasGroups()) {
        SetAvailable(false);
        if (engine::Text* label = timeText.Get()) {
            label->gameObject().SetActive(false);
        }
        return;
    }
    engine::Routines::Start(*this, UpdateTime());
}

void WheelButton::SetAvailable(bool available) {
    if (framework::RippleButton* button = rippleButton.Get()) {
        button->interactable = available;
    }
    if (engine::Image* look = image.Get()) {
        look->material().SetFloat(engine::Material::kIntensity, available ? 0.0f : 1.0f);
    }
}

engine::Routine WheelButton::UpdateTime() {
    engine::Text* label = timeText.Get();
    if (label != nullptr) {
        label->gameObject().SetActive(true);
    }
    SetAvailable(false);
    while (!time->Done()) {
        // Written at once, so that the label never shows an old time for its first second.
        if ((label = timeText.Get()) != nullptr) {
            label->SetText(time->TimeShow());
        }
        co_await engine::WaitSeconds(1);
    }
    if ((label = timeText.Get()) != nullptr) {
        label->SetText(kSpinLabel);
    }
    SetAvailable(true);
}

void WheelButton::OnWheelDone(EventType, const std::any&) {
    // The listener is added in OnEnable, but the countdown exists only from Start on.
    if (!time) {
        return;
    }
    // Must come before the routine starts, which would otherwise find the old countdown done and
    // unlock the button at once.
    time->Reset();
    engine::Routines::Start(*this, UpdateTime());
}

}  // namespace pawpair
