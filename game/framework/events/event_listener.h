#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "game/common/event_type.h"

namespace pawpair::framework {

// Runs the callbacks set up in scene data whenever the event named `eventName` is dispatched,
// while the component is enabled. The name is an EventType name, matched exactly; a name that
// matches none, and "NONE", make the listener hear nothing.
class EventListener : public engine::Component {
  public:
    std::string eventName;
    std::vector<std::function<void()>> handler;

    // The key resolved when the component was last enabled.
    EventType eventType() const { return eventType_; }

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnEvent(EventType type, const std::any& data);

    EventType eventType_ = EventType::NONE;
};

}  // namespace pawpair::framework
