#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/color.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pawpair {

// An on/off button of the settings panels: its image and label show the state of the switch it
// stands for ("ON" or "OFF", each in its own colours); a click flips the switch.
class Toggle : public engine::Component {
  public:
    static constexpr const char* kOnText = "ON";
    static constexpr const char* kOffText = "OFF";

    engine::WeakRef<engine::Image> image;
    engine::WeakRef<engine::Text> text;
    engine::Color imageOn;
    engine::Color imageOff;
    engine::Color textOn;
    engine::Color textOff;

    virtual bool IsOn() const = 0;
    virtual void SetIsOn(bool on) = 0;

    // Paints the image and label for the switch's current state.
    void Show();
    // Bound to the button.
    void OnClick();

  protected:
    void OnEnable() override;
};

// The effects switch, despite its name.
class MusicButton final : public Toggle {
  public:
    bool IsOn() const override;
    void SetIsOn(bool on) override;
};

// The music switch.
class SoundButton final : public Toggle {
  public:
    bool IsOn() const override;
    void SetIsOn(bool on) override;
};

// Vibration on tile taps.
class VibrateButton final : public Toggle {
  public:
    bool IsOn() const override;
    void SetIsOn(bool on) override;
};

}  // namespace pawpair
