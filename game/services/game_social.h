#pragma once

#include "engine/core/component.h"

namespace pawpair {

// Reports app activations to the social SDK of the current world's engine::RunServices: once when
// the component is created, starting the SDK first if it is not running yet, and again each time
// the app comes back from the background. With no social SDK installed it does nothing; an error
// the SDK raises is logged and the game goes on.
class GameSocial final : public engine::Component {
  protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
};

}  // namespace pawpair
