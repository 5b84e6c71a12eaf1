#pragma once

#include <string>

#include "engine/core/component.h"

namespace pawpair::framework {

// A component that shows one line of text, as EventView needs it: the interface layer's label
// derives from it.
class TextLabel : public engine::Component {
  public:
    virtual void SetText(std::string text) = 0;
    virtual void SetBold(bool bold) = 0;
};

}  // namespace pawpair::framework
