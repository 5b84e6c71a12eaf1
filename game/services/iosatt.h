#pragma once

#include "engine/core/component.h"

namespace pawpair {

// Where the iOS tracking permission is asked for when its scene starts. The game is built for the
// desktop and headless only, so it says in the log that the status is not queried.
class IOSATT final : public engine::Component {
  protected:
    void Start() override;
};

}  // namespace pawpair
