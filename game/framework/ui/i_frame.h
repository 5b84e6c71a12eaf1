#pragma once

#include <any>

namespace pawpair::framework {

class IFrameListener;

// A modal frame of a StackUI: a pop-up or panel that can be shown, dismissed, paused while a newer
// frame covers it and resumed when that one goes.
class IFrame {
  public:
    virtual ~IFrame() = default;

    virtual void Show(const std::any& data) = 0;
    virtual void Dismiss() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;

    virtual IFrameListener* Listener() const = 0;
    virtual void SetListener(IFrameListener* listener) = 0;
};

}  // namespace pawpair::framework
