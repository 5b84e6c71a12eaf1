#include "game/framework/event_dispatcher.h"

namespace pawpair::framework {

EventDispatcher& EventDispatcher::Instance() {
    static EventDispatcher instance;
    return instance;
}

}  // namespace pawpair::framework
