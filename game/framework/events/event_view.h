#pragma once

#include <any>
#include <string>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/common/event_type.h"

namespace pawpair::framework {

// Shows the value carried by `eventType` in `text` while the component is enabled. A value whose
// text is exactly "0" shows `zeroConvert` in bold instead ("Free", say, for a count of none).
// The events it is meant for carry an integer or a boolean (shown "True" or "False") or text.
class EventView : public engine::Component {
  public:
    EventType eventType = EventType::NONE;
    engine::WeakRef<engine::Text> text;
    std::string zeroConvert = "0";

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnEvent(EventType type, const std::any& data);
};

}  // namespace pawpair::framework
