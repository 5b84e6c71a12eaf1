#pragma once

#include <any>
#include <cstdint>

#include "game/common/event_type.h"
#include "game/framework/priority_event_dispatcher.h"

namespace pawpair::framework {

// Hashes an event key by its number.
struct EventTypeComparer {
    bool Equals(EventType x, EventType y) const { return x == y; }
    int32_t GetHashCode(EventType type) const { return static_cast<int32_t>(type); }
};

// The one process-wide dispatcher of the game's events. It is made on first use and never
// constructed again, so listeners of one scene hear producers of another across scene loads.
//   EventDispatcher::Instance().AddListener(EventType::DO_PAIR, this, &PairEffect::OnDoPair, 0);
//   EventDispatcher::Instance().Dispatch(EventType::COIN_CHANED, coins);
class EventDispatcher : public PriorityEventDispatcher<EventType, std::any, EventTypeComparer> {
  public:
    static EventDispatcher& Instance();

  private:
    EventDispatcher() = default;
};

}  // namespace pawpair::framework
