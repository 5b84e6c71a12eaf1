/*
 * Keeps a list of callbacks per event name and calls them synchronously. The static operations
 * first locate the world's manager; the payload overloads wrap one value in a BaseEvent through
 * TriggerCarrying, and both routes meet in Fire. Starting and stopping to listen bump a version on
 * the name's list, which Fire compares after each callback to notice that the list changed under
 * it.
 */
#include "game/framework/event_manager.h"

#include <algorithm>
#include <utility>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/common/report.h"
#include "game/framework/singletons/world_instance.h"

namespace pawpair::framework {

EventManager* EventManager::instance() {
    EventManager* manager = FoundInstance<EventManager>();
    if (manager == nullptr) {
        Report::Error("EventManager::instance",
                      "one active EventManager must be present on a scene object of the scene");
    }
    return manager;
}

void EventManager::StartListening(const std::string& eventName, Callback callback) {
    EventManager* manager = instance();
    if (manager == nullptr) {
        return;
    }
    // The first listener on a name creates its entry here.
    Callbacks& callbacks = manager->eventDictionary_[eventName];
    callbacks.list.push_back(callback);
    ++callbacks.version;
}

void EventManager::StopListening(const std::string& eventName, const Callback& callback) {
    EventManager* manager = CurrentInstance<EventManager>();
    if (manager == nullptr) {
        return;
    }
    auto found = manager->eventDictionary_.find(eventName);
    if (found == manager->eventDictionary_.end()) {
        return;
    }
    Callbacks& callbacks = found->second;
    // Matching is by target and method, so a fresh binding finds the stored one. Only the first
    // match goes: stopping A on the list A, B, A leaves B, A.
    if (auto first = std::find(callbacks.list.begin(), callbacks.list.end(), callback);
        first != callbacks.list.end()) {
        // The map entry stays even when its list becomes empty, because Fire may be holding a
        // reference to it further up the call stack.
        callbacks.list.erase(first);
        ++callbacks.version;
    }
}

void EventManager::TriggerEvent(const std::string& eventName, const BaseEvent& param) {
    if (EventManager* manager = instance()) {
        manager->Fire(eventName, param);
    }
}

void EventManager::Fire(const std::string& eventName, const BaseEvent& param) {
    auto found = eventDictionary_.find(eventName);
    if (found == eventDictionary_.end()) {
        return;
    }
    const Callbacks& callbacks = found->second;
    // Compared with the live count after each call. If three registrations made it 3 and the
    // second callback stops listening, the count reads 4 and the third callback is not called.
    const uint64_t version = callbacks.version;
    for (std::size_t index = 0; index < callbacks.list.size(); ++index) {
        // A copy: the callback may change the list it was found in.
        const Callback callback = callbacks.list[index];
        callback(param);
        // This applies to the last callback too: a change made there is reported although nothing
        // remains to be called.
        if (callbacks.version != version) {
            Report::Error("EventManager::TriggerEvent",
                          "listeners of \"" + eventName +
                              "\" changed during the trigger; the remaining callbacks are "
                              "not called");
            return;
        }
    }
}

void EventManager::TriggerEvent(const BaseEvent& event) {
    TriggerEvent(event.type(), event);
}

void EventManager::TriggerEvent(const std::string& type, const GeneralOptions& value) {
    TriggerCarrying(type, 0.0f, Payload{value});
}
void EventManager::TriggerEvent(const std::string& type, int32_t value) {
    TriggerCarrying(type, 0.0f, Payload{value});
}
void EventManager::TriggerEvent(const std::string& type, float value) {
    TriggerCarrying(type, 0.0f, Payload{value});
}
void EventManager::TriggerEvent(const std::string& type, std::string value) {
    TriggerCarrying(type, 0.0f, Payload{std::move(value)});
}
// A literal converts equally well to std::string and std::any, so without this overload such a
// call would be ambiguous. The pointer must not be null.
void EventManager::TriggerEvent(const std::string& type, const char* value) {
    TriggerEvent(type, std::string{value});
}
void EventManager::TriggerEvent(const std::string& type, std::any value) {
    TriggerCarrying(type, 0.0f, Payload{std::move(value)});
}

void EventManager::TriggerTimedEvent(const std::string& type, const GeneralOptions& value) {
    TriggerCarrying(type, SecondsSinceStart(), Payload{value});
}
void EventManager::TriggerTimedEvent(const std::string& type, int32_t value) {
    TriggerCarrying(type, SecondsSinceStart(), Payload{value});
}
void EventManager::TriggerTimedEvent(const std::string& type, float value) {
    TriggerCarrying(type, SecondsSinceStart(), Payload{value});
}
void EventManager::TriggerTimedEvent(const std::string& type, std::string value) {
    TriggerCarrying(type, SecondsSinceStart(), Payload{std::move(value)});
}
void EventManager::TriggerTimedEvent(const std::string& type, const char* value) {
    TriggerTimedEvent(type, std::string{value});
}
void EventManager::TriggerTimedEvent(const std::string& type, std::any value) {
    TriggerCarrying(type, SecondsSinceStart(), Payload{std::move(value)});
}

// The copy is triggered under the type it carries, so the listeners of the original name hear it.
void EventManager::ForwardTriggerEvent(const BaseEvent& event) {
    TriggerEvent(BaseEvent::CloneWithNewSender(event, Self()));
}

float EventManager::SecondsSinceStart() {
    return static_cast<float>(engine::Time::unscaledTime());
}

// Delivery goes through the static TriggerEvent, so the event reaches the listeners of the manager
// that instance() returns, while sender and origin name the manager this was called on.
void EventManager::TriggerCarrying(const std::string& type, float time, Payload payload) {
    TriggerEvent(BaseEvent::Create(type, time, Self(), Self(), payload.intParam, payload.floatParam,
                                   std::move(payload.stringParam), std::move(payload.objectParam),
                                   std::move(payload.generalOptionsParam)));
}

}  // namespace pawpair::framework
