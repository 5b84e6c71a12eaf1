#pragma once

#include "engine/routine/routine.h"
#include "engine/tween/tween.h"

namespace pawpair::engine {

// Inside a routine: `co_await WaitForTween(tween)` goes on once the tween has ended (completed,
// killed, or its target destroyed). The condition is built here, outside the coroutine, because
// g++ 12 destroys a capturing lambda written inside a co_await expression twice.
inline WaitUntil WaitForTween(Tween tween) {
    return WaitUntil{[tween] { return !tween.IsActive(); }};
}

}  // namespace pawpair::engine
