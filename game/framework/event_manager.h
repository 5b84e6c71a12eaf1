#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/common/general_options.h"
#include "game/framework/base_event.h"
#include "game/framework/delegate.h"

namespace pawpair::framework {

// Name-keyed events with a BaseEvent record: a second, simpler channel beside the EventDispatcher.
// One active EventManager sits on an object of the loaded scenes; the static operations find it
// there on first use and keep it until it is destroyed, and do nothing (with an error) while there
// is none. Callbacks of a name are called in the order they were added, over the live list: a
// callback that starts or stops listening on the name being triggered abandons the rest of that
// trigger. A callback bound to a component that has been freed is skipped.
class EventManager : public engine::Component {
  public:
    using Callback = Delegate<void(const BaseEvent&)>;

    // The current world's manager, found among the active objects of its loaded scenes when none
    // is kept; null, with an error on each call, while there is none.
    static EventManager* instance();

    // The same callback may be added twice and is then called twice.
    static void StartListening(const std::string& eventName, Callback callback);
    // Removes the first callback under the name equal to this one. Does not look for a manager:
    // with none found yet there is nothing to remove, and a world that is gone is no fault.
    static void StopListening(const std::string& eventName, const Callback& callback);

    static void TriggerEvent(const std::string& eventName, const BaseEvent& param);
    static void TriggerEvent(const BaseEvent& event);

    // Events made here with one payload, sent and originated by this manager.
    void TriggerEvent(const std::string& type, const GeneralOptions& value);
    void TriggerEvent(const std::string& type, int32_t value);
    void TriggerEvent(const std::string& type, float value);
    void TriggerEvent(const std::string& type, std::string value);
    void TriggerEvent(const std::string& type, const char* value);
    void TriggerEvent(const std::string& type, std::any value);
    // The same stamped with the current time: unscaled seconds since the world started.
    void TriggerTimedEvent(const std::string& type, const GeneralOptions& value);
    void TriggerTimedEvent(const std::string& type, int32_t value);
    void TriggerTimedEvent(const std::string& type, float value);
    void TriggerTimedEvent(const std::string& type, std::string value);
    void TriggerTimedEvent(const std::string& type, const char* value);
    void TriggerTimedEvent(const std::string& type, std::any value);

    // Triggers a copy of `event` sent by this manager; origin, time and payload stay.
    void ForwardTriggerEvent(const BaseEvent& event);

  private:
    // An event's payload: the one slot given, the others at their defaults.
    struct Payload {
        explicit Payload(int32_t value) : intParam{value} {}
        explicit Payload(float value) : floatParam{value} {}
        explicit Payload(std::string value) : stringParam{std::move(value)} {}
        explicit Payload(std::any value) : objectParam{std::move(value)} {}
        explicit Payload(const GeneralOptions& value) : generalOptionsParam{value} {}

        int32_t intParam = 0;
        float floatParam = 0.0f;
        std::string stringParam;
        std::any objectParam;
        std::optional<GeneralOptions> generalOptionsParam;
    };
    struct Callbacks {
        std::vector<Callback> list;
        // Changes whenever `list` does, so a trigger can tell that it was changed under it.
        uint64_t version = 0;
    };

    void Fire(const std::string& eventName, const BaseEvent& param);
    void TriggerCarrying(const std::string& type, float time, Payload payload);
    static float SecondsSinceStart();
    std::any Self() { return this; }

    // Node-based, so the list being triggered stays put while callbacks listen on other names.
    std::unordered_map<std::string, Callbacks> eventDictionary_;
};

}  // namespace pawpair::framework
