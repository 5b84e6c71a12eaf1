/*
 * Targets register with their world's KeyTargets while enabled; the registry holds weak
 * references, so Live() skips targets that are gone.
 */
#include "game/framework/ui/key_target.h"

#include <algorithm>

#include "engine/core/world.h"

namespace pawpair::framework {

void KeyTarget::OnEnable() {
    engine::WorldOf(*this).Service<KeyTargets>().Add(*this);
}

void KeyTarget::OnDisable() {
    engine::WorldOf(*this).Service<KeyTargets>().Remove(*this);
}

void KeyTargets::Add(KeyTarget& target) {
    // Adding a target twice leaves one entry, moved to the end, and Remove sweeps out dead entries
    // on the way.
    Remove(target);
    targets_.emplace_back(target);
}

void KeyTargets::Remove(const KeyTarget& target) {
    std::erase_if(targets_, [&](const engine::WeakRef<KeyTarget>& entry) {
        return !entry || entry.Get() == &target;
    });
}

std::vector<KeyTarget*> KeyTargets::Live() const {
    std::vector<KeyTarget*> live;
    for (const engine::WeakRef<KeyTarget>& entry : targets_) {
        if (KeyTarget* target = entry.Get()) {
            live.push_back(target);
        }
    }
    return live;
}

}  // namespace pawpair::framework
