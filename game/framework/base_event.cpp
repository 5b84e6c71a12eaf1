/*
 * Builds event records. Create fills in the whole record, and the simple and options factories
 * funnel into it: the untimed ones call their timed twins with time 0, and those use the sender as
 * the origin too. Events have no setters, so forwarding goes through CloneWithNewSender, which
 * works on a copy.
 */
#include "game/framework/base_event.h"

#include <utility>

namespace pawpair::framework {

BaseEvent BaseEvent::Create(std::string type, float time, std::any sender, std::any origin,
                            int32_t intParam, float floatParam, std::string stringParam,
                            std::any objectParam,
                            std::optional<GeneralOptions> generalOptionsParam) {
    // The default constructor is private, so code outside the class gets its events from these
    // factories or by copying one.
    BaseEvent event;
    event.type_ = std::move(type);
    event.time_ = time;
    event.sender_ = std::move(sender);
    event.origin_ = std::move(origin);
    event.intParam_ = intParam;
    event.floatParam_ = floatParam;
    event.stringParam_ = std::move(stringParam);
    event.objectParam_ = std::move(objectParam);
    event.generalOptionsParam_ = std::move(generalOptionsParam);
    return event;
}

BaseEvent BaseEvent::CreateSimple(std::string type, std::any sender, int32_t intParam,
                                  float floatParam, std::string stringParam, std::any objectParam) {
    return CreateTimedSimple(std::move(type), 0.0f, std::move(sender), intParam, floatParam,
                             std::move(stringParam), std::move(objectParam));
}

BaseEvent BaseEvent::CreateTimedSimple(std::string type, float time, std::any sender,
                                       int32_t intParam, float floatParam, std::string stringParam,
                                       std::any objectParam) {
    // Copied before the sender is moved from below; otherwise the origin could end up empty. For a
    // pointer sender both then hold the same address.
    std::any origin = sender;
    return Create(std::move(type), time, std::move(sender), std::move(origin), intParam, floatParam,
                  std::move(stringParam), std::move(objectParam), std::nullopt);
}

BaseEvent BaseEvent::CreateOptions(std::string type, std::any sender,
                                   GeneralOptions generalOptionsParam) {
    return CreateTimedOptions(std::move(type), 0.0f, std::move(sender),
                              std::move(generalOptionsParam));
}

BaseEvent BaseEvent::CreateTimedOptions(std::string type, float time, std::any sender,
                                        GeneralOptions generalOptionsParam) {
    std::any origin = sender;
    // The number slots stay at 0 and the string and object slots empty, so the options are the
    // only payload.
    return Create(std::move(type), time, std::move(sender), std::move(origin), 0, 0.0f, {}, {},
                  std::move(generalOptionsParam));
}

BaseEvent BaseEvent::CloneWithNewSender(const BaseEvent& event, std::any sender) {
    // Origin, time and payload come along unchanged, so a chain of forwards still names its first
    // origin.
    BaseEvent clone = event;
    clone.sender_ = std::move(sender);
    return clone;
}

}  // namespace pawpair::framework
