#pragma once

#include <cstdint>

namespace pawpair::engine {

// Penner's easing curves (evaluated by tweeny).
// clang-format off
enum class Ease : uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

// What a tween uses when none is set.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased progress for linear progress t: exactly 0 at t <= 0 and 1 at t >= 1; in between it
// may leave [0, 1] (back, elastic).
float Evaluate(Ease ease, float t);

}  // namespace pawpair::engine
