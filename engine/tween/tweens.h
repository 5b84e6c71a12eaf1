#pragma once

#include <concepts>
#include <functional>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"

namespace pawpair::engine {

class Transform;

enum class RotateMode : uint8_t {
    Shortest,   // each Euler angle turns the short way round (at most 180 degrees)
    Beyond360,  // each Euler angle moves by the plain difference, so a tween to z = 360 turns once
};

// A component whose alpha can be faded, such as a UI image.
template <class T>
concept AlphaFadeable = std::derived_from<T, Object> && requires(T& target, float alpha) {
    { target.alpha() } -> std::convertible_to<float>;
    target.SetAlpha(alpha);
};

// Tweens, each in its target's world (a free value tween in the current one). Each reads its start
// value when created and first moves in the next frame's Tweens phase, by that frame's delta: a 0.2
// s tween made in frame F holds its end value in frame F + 12 at 60 frames per second. Durations
// are in seconds.
class Tweens {
  public:
    static Tween LocalMove(Transform& target, Vector3 to, float duration);
    static Tween LocalMoveX(Transform& target, float to, float duration);
    static Tween LocalMoveY(Transform& target, float to, float duration);
    static Tween LocalMoveZ(Transform& target, float to, float duration);
    static Tween Scale(Transform& target, Vector3 to, float duration);
    static Tween Scale(Transform& target, float to, float duration);
    // Shakes the local scale around its current value and ends on it exactly. `strength` is the
    // largest offset per axis, `vibrato` the shakes per second, `randomness` (degrees, 0 to 180)
    // how far each shake's direction may stray from straight back (directions drawn from the
    // target's world's cosmetic stream); with `fadeOut` the shakes die down. Linear unless an ease
    // is set.
    static Tween ShakeScale(Transform& target, float duration, Vector3 strength, int vibrato = 10,
                            float randomness = 90, bool fadeOut = true);
    static Tween LocalRotate(Transform& target, Vector3 eulerTo, float duration,
                             RotateMode mode = RotateMode::Shortest);
    template <AlphaFadeable T>
    static Tween Fade(T& target, float to, float duration);
    // A free value: starts from getter() and hands every step to setter.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float to,
                    float duration);

    // Kills every tween whose target is `target` (for a transform: its object); returns how many.
    static int Kill(const Object& target, bool complete = false);
    static int Kill(const Transform& target, bool complete = false);
    // In the current world.
    static size_t activeCount();

  private:
    static Tween Make(World& world, const Object* target, std::function<void(float)> apply,
                      float duration, Ease ease = kDefaultEase);
    static Tween MoveAxis(Transform& target, float Vector3::*axis, float to, float duration);
};

template <AlphaFadeable T>
Tween Tweens::Fade(T& target, float to, float duration) {
    float from = target.alpha();
    T* faded = &target;
    return Make(
        WorldOf(target), &target,
        [faded, from, to](float eased) { faded->SetAlpha(Lerp(from, to, eased)); }, duration);
}

}  // namespace pawpair::engine
