/*
 * Moves a world's tweens forward once a frame and carries out what Tween handles ask of them. The
 * runner owns each TweenState and a handle only watches it, so a setter called after the state is
 * gone changes nothing. Advance works out the loop and the progress within it, and ApplyLoop eases
 * that and passes it to the tween's apply function. Ending a tween only sets its killed flag; the
 * entry stays in tweens_ until the end of the next Advance, so callbacks may kill or add tweens
 * during a pass.
 */
#include "engine/tween/tween_runner.h"

#include <algorithm>
#include <cmath>

namespace pawpair::engine {
namespace {

using tween_detail::TweenState;

// Loops count from 0, so under Yoyo loops 1, 3, 5 run backwards: progress 0.25 of loop 1 evaluates
// the ease at 0.75.
void ApplyLoop(TweenState& tween, double loop, float progress) {
    bool backwards = tween.loopType == LoopType::Yoyo && std::fmod(loop, 2.0) >= 1.0;
    tween.apply(Evaluate(tween.ease, backwards ? 1.0f - progress : progress));
}

double CurrentLoop(const TweenState& tween) {
    return tween.duration > 0 ? std::floor(tween.elapsed / tween.duration) : 0.0;
}

void Complete(TweenState& tween) {
    // Set before the callback runs, so a Kill from inside it returns at once and completion cannot
    // happen twice.
    tween.killed = true;
    if (tween.onComplete) {
        // Moved to a local so that a callback which sets a new OnComplete on this tween does not
        // destroy the function being run.
        std::function<void()> onComplete = std::move(tween.onComplete);
        onComplete();
    }
}

}  // namespace

Tween& Tween::SetEase(Ease ease) {
    if (auto state = state_.lock())
        state->ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto state = state_.lock()) {
        // Never stores 0: 0 becomes 1 and -5 becomes -1, so elsewhere `loops > 0` is enough to
        // tell a finite tween from an endless one.
        state->loops = loops < 0 ? -1 : std::max(loops, 1);
        state->loopType = type;
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> onComplete) {
    if (auto state = state_.lock())
        state->onComplete = std::move(onComplete);
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    if (auto state = state_.lock())
        state->ignoreTimeScale = ignore;
    return *this;
}

Tween& Tween::SetTarget(const Object& target) {
    if (auto state = state_.lock()) {
        state->target = &target;
        // Kept apart from the reference, which becomes null when the object is destroyed; the flag
        // then tells a lost target from none.
        state->hasTarget = true;
    }
    return *this;
}

void Tween::Kill(bool complete) {
    if (auto state = state_.lock())
        TweenRunner::Kill(*state, complete);
}

bool Tween::IsActive() const {
    auto state = state_.lock();
    return state && !state->killed && (!state->hasTarget || state->target);
}

TweenRunner::TweenRunner(World& world) : world_{world} {
    system_ = world.AddSystem(FramePhase::Tweens, [this] { Advance(); });
}

TweenRunner::~TweenRunner() {
    // The system's lambda holds `this`, so it must not outlive the runner.
    world_.RemoveSystem(system_);
}

Tween TweenRunner::Add(const Object* target, std::function<void(float)> apply, float duration,
                       Ease ease) {
    auto tween = std::make_shared<TweenState>();
    if (target != nullptr) {
        tween->target = target;
        tween->hasTarget = true;
    }
    tween->apply = std::move(apply);
    tween->duration = std::max(duration, 0.0f);
    tween->ease = ease;
    tween->createdFrame = world_.clock().frameCount;
    tweens_.push_back(tween);
    return Tween{tween};
}

void TweenRunner::Kill(TweenState& tween, bool complete) {
    if (tween.killed) {
        return;
    }
    // With the target gone, apply is not called even for a completing kill, as it may hold a
    // pointer into the destroyed object.
    if (!complete || (tween.hasTarget && !tween.target)) {
        tween.killed = true;
        return;
    }
    // A finite tween jumps to the end of its last loop: two Yoyo loops give loop 1, which ends
    // back at the start value.
    double lastLoop = tween.loops > 0 ? tween.loops - 1 : CurrentLoop(tween);
    ApplyLoop(tween, lastLoop, 1.0f);
    Complete(tween);
}

int TweenRunner::Kill(const Object& target, bool complete) {
    int killed = 0;
    // Completion callbacks may add tweens; those are not this call's business.
    size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        TweenState& tween = *tweens_[i];
        if (!tween.killed && tween.hasTarget && tween.target.Get() == &target) {
            Kill(tween, complete);
            ++killed;
        }
    }
    return killed;
}

size_t TweenRunner::activeCount() const {
    return static_cast<size_t>(std::count_if(tweens_.begin(), tweens_.end(), [](const auto& t) {
        return !t->killed && (!t->hasTarget || t->target);
    }));
}

void TweenRunner::Advance() {
    const FrameClock& clock = world_.clock();
    size_t count = tweens_.size();
    for (size_t i = 0; i < count; ++i) {
        // The reference outlasts growth of the vector during a callback, since only the shared
        // pointers move.
        TweenState& tween = *tweens_[i];
        if (tween.killed || tween.createdFrame == clock.frameCount) {
            continue;
        }
        if (tween.hasTarget && !tween.target) {
            tween.killed = true;
            continue;
        }
        tween.elapsed += tween.ignoreTimeScale ? clock.unscaledDeltaTime : clock.deltaTime;
        // Keeps a zero duration out of the divisions below; an endless one writes its end value
        // every frame.
        if (tween.duration <= 0) {
            ApplyLoop(tween, 0, 1.0f);
            if (tween.loops > 0) {
                Complete(tween);
            }
            continue;
        }
        double total = static_cast<double>(tween.duration) * tween.loops;
        // Checked before the loop is derived: three loops of 1 s at 3 s would otherwise give loop
        // 3 at progress 0, the start value.
        if (tween.loops > 0 && HasElapsed(tween.elapsed, total)) {
            ApplyLoop(tween, tween.loops - 1, 1.0f);
            Complete(tween);
            continue;
        }
        double loop = CurrentLoop(tween);
        double inLoop = tween.elapsed - loop * tween.duration;
        ApplyLoop(tween, loop, static_cast<float>(inLoop / tween.duration));
    }
    std::erase_if(tweens_, [](const auto& tween) { return tween->killed; });
}

}  // namespace pawpair::engine
