#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "engine/ui/text.h"
#include "game/framework/ui/ripple_button.h"
#include "game/meta/wheel/spiner_item.h"
#include "game/meta/wheel/spiner_resource.h"

namespace pawpair {

// The wheel: a prize group drawn from the catalogue on its segments, and the spin that a watched
// video pays for. The prize is drawn and kept at the video's reward; once the video has closed,
// the disc turns seven times and on by the drawn angle's size, easing out over five seconds of
// unscaled time, so that the winning segment stops under the pointer; the prize is granted and
// announced at once ("+80 coins", "New pet: Whiskers"), and a second later the wheel's frame
// closes and WHEEL_DONE goes out.
// The group and the angle are drawn from the world's rules stream, so a seeded run wins the same
// prizes whatever else has looked random in between.
class SpinerController : public engine::Component {
  public:
    static constexpr float kSpinSeconds = 5;
    static constexpr float kPauseSeconds = 1;
    static constexpr float kFullTurns = 2520;

    // The disc's rotation about z that brings the segment of `angle` under the pointer.
    static float TargetRotation(int32_t angle) { return kFullTurns - static_cast<float>(angle); }

    // The drawn group's prizes; empty with none.
    const std::vector<std::shared_ptr<const pawpair::SpinerBonus>>& SpinerBonus() const;
    // Shows prize i of the group on segment i.
    void Initialize();
    // The spin button: offers the video, whose completion draws the prize and turns the wheel.
    void Run();
    // Draws the angle and its prize, keeps the prize until it is granted, and turns the wheel
    // once no video is on the screen.
    void RandomRotation();
    engine::Routine Rotation(engine::WeakRef<SpinerItem> item, int32_t angle);

    // The angle of the last draw; none before one.
    std::optional<int32_t> drawnAngle() const { return drawnAngle_; }

    // The disc that turns.
    engine::WeakRef<engine::GameObject> main;
    engine::WeakRef<framework::RippleButton> button;
    // Says what the spin won once the turn has ended; hidden until then.
    engine::WeakRef<engine::Text> prizeText;
    std::vector<engine::WeakRef<SpinerItem>> spinerItems;
    std::optional<SpinerBonusGroup> spinerBonusGroup;
    std::shared_ptr<const pawpair::SpinerBonus> spinerBonus;
    bool running = false;

  protected:
    void Start() override;

  private:
    void CloseFrame();
    void Announce(const std::string& won);

    std::optional<int32_t> drawnAngle_;
};

}  // namespace pawpair
