/*
 * Paints an on/off button from its switch and flips that switch on a click. No state is kept here:
 * the subclasses read and write through SoundController or Settings, and OnClick paints from the
 * value read back.
 */
#include "game/presentation/audio/toggle.h"

#include "game/audio/sound_controller.h"
#include "game/flow/settings.h"

namespace pawpair {

void Toggle::Show() {
    bool on = IsOn();
    if (image) {
        image->SetColor(on ? imageOn : imageOff);
    }
    if (text) {
        text->SetText(on ? kOnText : kOffText);
        text->SetColor(on ? textOn : textOff);
    }
}

void Toggle::OnClick() {
    SetIsOn(!IsOn());
    Show();
}

// The switch may have changed while the button was disabled.
void Toggle::OnEnable() {
    Show();
}

bool MusicButton::IsOn() const {
    return SoundController::SfxEnable();
}
void MusicButton::SetIsOn(bool on) {
    SoundController::SetSfxEnable(on);
}

bool SoundButton::IsOn() const {
    return SoundController::SoundEnable();
}
void SoundButton::SetIsOn(bool on) {
    SoundController::SetSoundEnable(on);
}

bool VibrateButton::IsOn() const {
    return Settings::Vibrate();
}
void VibrateButton::SetIsOn(bool on) {
    Settings::SetVibrate(on);
}

}  // namespace pawpair
