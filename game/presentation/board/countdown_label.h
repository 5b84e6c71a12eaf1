#pragma once

#include <optional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/color.h"
#include "engine/ui/text.h"

namespace pawpair {

// The level's countdown label, on the label's object. It shows the game manager's time as
// "mm:ss" in every frame, also while the game is held (a level opened under a frame shows its
// time at once), and warns in the last kWarningSeconds: the label turns `warningColor`, and at
// each second it pulses and ticks (SoundManager::PlayTick). A level won, or more time (an extra
// time booster, a revive), takes the warning down.
class CountdownLabel final : public engine::Component {
  public:
    static constexpr float kWarningSeconds = 10;
    // The pulse: up to kPulseScale and back in kPulseSeconds.
    static constexpr float kPulseSeconds = 0.3f;
    static constexpr float kPulseScale = 1.25f;

    // `seconds` as whole minutes and seconds, each of at least two digits: 75.9 shows "01:15".
    static std::string TextFor(float seconds);

    engine::WeakRef<engine::Text> text;
    engine::Color warningColor{0.9f, 0.22f, 0.22f, 1};

  protected:
    // The label's own colour is the one it returns to.
    void Start() override;
    void LateUpdate() override;

  private:
    void Pulse();

    engine::Color normalColor_;
    // The second being counted down in the last frame: remainTime rounded up.
    std::optional<int> second_;
    // Seconds into the pulse under way; none between pulses.
    std::optional<float> pulse_;
};

}  // namespace pawpair
