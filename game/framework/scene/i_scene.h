#pragma once

#include "engine/routine/routine.h"
#include "game/common/general_options.h"

namespace pawpair::framework {

// The controller on a scene's root object. The scene switcher runs its Initialize routine with the
// switch's options once the scene is in.
class IScene {
  public:
    virtual ~IScene() = default;

    virtual engine::Routine Initialize(GeneralOptions options) = 0;
};

}  // namespace pawpair::framework
