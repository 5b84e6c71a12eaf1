#include "game/framework/events/event_listener.h"

#include "game/framework/event_dispatcher.h"

namespace pawpair::framework {

void EventListener::OnEnable() {
    eventType_ = EventTypeFromName(eventName).value_or(EventType::NONE);
    if (eventType_ != EventType::NONE) {
        EventDispatcher::Instance().AddListener(eventType_, this, &EventListener::OnEvent, 0);
    }
}

void EventListener::OnDisable() {
    if (eventType_ != EventType::NONE) {
        EventDispatcher::Instance().RemoveListener(eventType_, this, &EventListener::OnEvent);
    }
}

void EventListener::OnEvent(EventType, const std::any&) {
    // A copy: a callback may change the list, as scene data may wire one to do.
    const std::vector<std::function<void()>> callbacks = handler;
    for (const std::function<void()>& callback : callbacks) {
        if (callback) {
            callback();
        }
    }
}

}  // namespace pawpair::framework
