#pragma once

#include <any>
#include <cstdint>

#include "game/common/event_type.h"
#include "game/framework/priority_event_dispatcher.h"

namespace pawpair::engine {
class World;
}

namespace pawpair::framework {

// Hashes an event key by its number.
struct EventTypeComparer {
    bool Equals(EventType x, EventType y) const { return x == y; }
    int32_t GetHashCode(EventType type) const { return static_cast<int32_t>(type); }
};

// The game's events, one dispatcher per world: made on first use and kept until the world's
// scenes are torn down, so listeners of one scene hear producers of another across scene loads,
// components can still unsubscribe while the world ends, and a later world starts with none of
// an earlier one's listeners.
//   EventDispatcher::Instance().AddListener(EventType::DO_PAIR, this, &PairEffect::OnDoPair, 0);
//   EventDispatcher::Instance().Dispatch(EventType::COIN_CHANED, coins);
class EventDispatcher : public PriorityEventDispatcher<EventType, std::any, EventTypeComparer> {
  public:
    // The current world's dispatcher.
    static EventDispatcher& Instance();

    // Made by the world, as its service.
    explicit EventDispatcher(engine::World& world);
};

}  // namespace pawpair::framework
