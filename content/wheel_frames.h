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
// "Segment<i>" with its SpinerItem), the pointer at its top, "SpinButton" and "CloseButton".
void RegisterWheelFrames();

// The home screen's round "WheelButton" at the top right, below the settings button, with the
// cooldown's "WheelTimeText" under it; it opens the wheel.
void AddWheelButton(engine::GameObject& canvas, HomeScene& home);

}  // namespace pawpair::content
