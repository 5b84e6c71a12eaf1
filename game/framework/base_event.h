#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>

#include "game/common/general_options.h"

namespace pawpair::framework {

// An immutable event of the name-keyed event manager. `sender` is whoever triggered this event
// object and `origin` whoever created the first event of a forwarding chain; both, like the
// object payload, are references of any type, or empty.
class BaseEvent {
  public:
    static BaseEvent Create(std::string type, float time, std::any sender, std::any origin,
                            int32_t intParam, float floatParam, std::string stringParam,
                            std::any objectParam,
                            std::optional<GeneralOptions> generalOptionsParam);
    // An untimed event whose origin is its sender and that carries no options.
    static BaseEvent CreateSimple(std::string type, std::any sender, int32_t intParam = 0,
                                  float floatParam = 0.0f, std::string stringParam = {},
                                  std::any objectParam = {});
    // The same stamped with `time`, seconds since the application started.
    static BaseEvent CreateTimedSimple(std::string type, float time, std::any sender,
                                       int32_t intParam = 0, float floatParam = 0.0f,
                                       std::string stringParam = {}, std::any objectParam = {});
    // An untimed event whose origin is its sender and whose payload is the options alone.
    static BaseEvent CreateOptions(std::string type, std::any sender,
                                   GeneralOptions generalOptionsParam);
    static BaseEvent CreateTimedOptions(std::string type, float time, std::any sender,
                                        GeneralOptions generalOptionsParam);
    static BaseEvent CloneWithNewSender(const BaseEvent& event, std::any sender);

    const std::string& type() const { return type_; }
    // Seconds since the application started when the event was made; 0 for untimed events.
    float time() const { return time_; }
    int32_t intParam() const { return intParam_; }
    float floatParam() const { return floatParam_; }
    const std::string& stringParam() const { return stringParam_; }
    const std::any& objectParam() const { return objectParam_; }
    const std::optional<GeneralOptions>& generalOptionsParam() const {
        return generalOptionsParam_;
    }
    const std::any& sender() const { return sender_; }
    const std::any& origin() const { return origin_; }

  private:
    BaseEvent() = default;

    std::string type_;
    float time_ = 0.0f;
    int32_t intParam_ = 0;
    float floatParam_ = 0.0f;
    std::string stringParam_;
    std::any objectParam_;
    std::optional<GeneralOptions> generalOptionsParam_;
    std::any sender_;
    std::any origin_;
};

}  // namespace pawpair::framework
