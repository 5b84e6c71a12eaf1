/*
 * Fetches the dispatcher as a service of the current world, which ties listeners to that world.
 */
#include "game/framework/event_dispatcher.h"

#include "engine/core/world.h"

namespace pawpair::framework {

EventDispatcher& EventDispatcher::Instance() {
    return engine::World::Current().Service<EventDispatcher>();
}

EventDispatcher::EventDispatcher(engine::World&) {}

}  // namespace pawpair::framework
