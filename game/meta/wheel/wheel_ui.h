#pragma once

#include "engine/core/object.h"
#include "game/framework/ui/mono_frame.h"
#include "game/meta/wheel/spiner_controller.h"

namespace pawpair {

// The lucky wheel's frame. It cannot be closed while the wheel turns: the spin closes it itself.
class WheelUI : public framework::MonoFrame {
  public:
    void OnCloseButtonClicked() override;

    engine::WeakRef<SpinerController> spinerController;
};

}  // namespace pawpair
