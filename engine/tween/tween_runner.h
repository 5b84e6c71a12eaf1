#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/world.h"
#include "engine/tween/tween.h"

namespace pawpair::engine {

namespace tween_detail {

struct TweenState {
    WeakRef<const Object> target;
    bool hasTarget = false;
    // Writes the value at eased progress (0 start, 1 end).
    std::function<void(float)> apply;
    float duration = 0;
    Ease ease = kDefaultEase;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool ignoreTimeScale = false;
    uint64_t createdFrame = 0;
    double elapsed = 0;
    std::function<void()> onComplete;
    bool killed = false;
};

}  // namespace tween_detail

// The world's tweens, advanced in the Tweens phase. Reached through world.Service<TweenRunner>();
// game code uses the Tweens facade.
class TweenRunner {
  public:
    explicit TweenRunner(World& world);
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    Tween Add(const Object* target, std::function<void(float)> apply, float duration, Ease ease);
    int Kill(const Object& target, bool complete);
    size_t activeCount() const;

    static void Kill(tween_detail::TweenState& tween, bool complete);

  private:
    void Advance();

    World& world_;
    std::vector<std::shared_ptr<tween_detail::TweenState>> tweens_;
    World::SystemId system_;
};

}  // namespace pawpair::engine
