#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "game/framework/scene/i_scene.h"

namespace pawpair::framework {

// The base of every scene controller, with the pop-in and pop-out of the scene's own dialogs
// (objects switched on and off in place, not frames of the frame stack).
class BaseScene : public engine::Component, public IScene {
  public:
    static constexpr float kDialogScaleSeconds = 0.5f;

    // Controllers override this; the base only reports that it was not.
    engine::Routine Initialize(GeneralOptions options) override;

    // Switches the dialog on at scale 0 and, a frame later, starts it growing to full size.
    engine::Routine ShowDialog(engine::WeakRef<engine::GameObject> dialog);
    // Shrinks the dialog to nothing, switches it off, then calls `onClosed` if given.
    engine::Routine CloseDialog(engine::WeakRef<engine::GameObject> dialog,
                                std::function<void()> onClosed);

    // For UI bindings: run ShowDialog or CloseDialog (without callback) on this component.
    void OnShowDialog(engine::GameObject& dialog);
    void OnDialogClose(engine::GameObject& dialog);
};

}  // namespace pawpair::framework
