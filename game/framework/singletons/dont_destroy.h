#pragma once

#include "engine/core/component.h"

namespace pawpair::framework {

// Keeps its object's whole tree alive across scene loads from the moment it wakes up.
class DontDestroy : public engine::Component {
  protected:
    void Awake() override;
};

}  // namespace pawpair::framework
