#pragma once

#include <any>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/framework/ui/i_frame.h"
#include "game/framework/ui/i_frame_listener.h"

namespace pawpair::framework {

// The base of every modal frame. Showing, pausing and resuming switch the frame's object on and
// off; dismissing destroys it (at the end of the frame). Each step then tells the listener, and a
// frame destroyed without a dismissal tells it then.
class MonoFrame : public engine::Component, public IFrame {
  public:
    // Null when none is set or the listener has been destroyed.
    IFrameListener* Listener() const override;
    // The listener must be an engine object (a component such as StackUI), so that the frame can
    // tell when it is gone; null clears it.
    void SetListener(IFrameListener* listener) override;

    // `data` is for derived frames; the base does not read it.
    void Show(const std::any& data) override;
    void Dismiss() override;
    void Pause() override;
    // Only a frame that is switched off comes back and tells its listener.
    void Resume() override;
    // Bound to the frame's close button.
    virtual void OnCloseButtonClicked();
    // The back key (Escape) while this frame is on top: what its close button does. A frame with
    // no close or cancel control, whose choice the game waits for, does nothing instead.
    virtual void OnBackKey();

  protected:
    // A frame destroyed without being dismissed tells its listener it was dismissed. A frame that
    // overrides this calls it.
    void OnDestroy() override;

  private:
    bool dismissed_ = false;
    IFrameListener* listener_ = nullptr;
    engine::WeakRef<engine::Object> listenerLife_;
};

}  // namespace pawpair::framework
