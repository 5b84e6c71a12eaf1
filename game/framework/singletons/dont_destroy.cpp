/*
 * Hands its own object to the world's persistent scene on waking.
 */
#include "game/framework/singletons/dont_destroy.h"

#include "engine/core/world.h"

namespace pawpair::framework {

void DontDestroy::Awake() {
    engine::DontDestroyOnLoad(gameObject());
}

}  // namespace pawpair::framework
