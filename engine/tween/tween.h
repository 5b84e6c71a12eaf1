#pragma once

#include <functional>
#include <memory>

#include "engine/tween/ease.h"

namespace pawpair::engine {

class Object;

namespace tween_detail {
struct TweenState;
}

enum class LoopType : uint8_t {
    Restart,  // every loop runs from the start value to the end value
    Yoyo,     // odd loops run back from the end value to the start value
};

// Names one running tween; settings chain: `Tweens::Scale(t, 1, 0.5f).SetEase(Ease::InBack)`.
// Settings made in the frame the tween is created apply from its first step. The handle may
// outlive the tween; it then does nothing.
class Tween {
  public:
    Tween() = default;

    Tween& SetEase(Ease ease);
    // `loops` times in all; -1 loops for ever (and never completes on its own).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Called once when the last loop ends, or when killed with completion.
    Tween& OnComplete(std::function<void()> onComplete);
    // Runs on unscaled time: a time scale of 0 does not stop it.
    Tween& SetIgnoreTimeScale(bool ignore = true);
    // Ends the tween, untouched, once `target` is destroyed; tweens of a transform or component
    // already have their target. Kill(target) also finds it by this.
    Tween& SetTarget(const Object& target);

    // Stops where it is; with `complete`, first jumps to the end value (for an endless tween, the
    // end of its current loop) and calls OnComplete.
    void Kill(bool complete = false);
    bool IsActive() const;

  private:
    friend class TweenRunner;
    explicit Tween(std::weak_ptr<tween_detail::TweenState> state) : state_{std::move(state)} {}
    std::weak_ptr<tween_detail::TweenState> state_;
};

}  // namespace pawpair::engine
