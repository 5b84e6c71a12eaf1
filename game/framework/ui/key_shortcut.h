#pragma once

#include "engine/core/component.h"
#include "engine/input/input.h"

namespace pawpair::framework {

// A key that presses the button on its object: when `key` goes down (with Control held, if
// `control`), the button is tapped at its middle through the interface, as a finger there would,
// while a press there reaches it (nothing covers it, it is live and interactable).
class KeyShortcut final : public engine::Component {
  public:
    engine::Key key = engine::Key::Return;
    bool control = false;

  protected:
    void Update() override;
};

}  // namespace pawpair::framework
