#pragma once

#include "engine/core/game_object.h"

namespace pawpair {
class HomeScene;
}

namespace pawpair::content {

// The wheel's disc: its segments lie this many degrees apart, clockwise from the pointer at the
// top.
inline constexpr float kWheelSegmentDegrees = 45;

// Registers the lucky wheel's frame "WheelUI/WheelUI": the disc "Disc" of eight segments (each a
// "Segment<i>" with its SpinerItem), the pointer at its top, "SpinButton" and "CloseButton", and
// "PrizeText" in the spin button's place, which says what a spin won.
void RegisterWheelFrames();

// The home screen's round "WheelButton" at the top right, below the settings button, with its
// label "WheelTimeText" under it ("Spin" or the cooldown); it opens the wheel.
void AddWheelButton(engine::GameObject& canvas, HomeScene& home);

}  // namespace pawpair::content
