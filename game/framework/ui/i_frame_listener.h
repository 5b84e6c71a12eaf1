#pragma once

namespace pawpair::framework {

class MonoFrame;

// Hears what happens to a frame; the frame stack listens to the frames it opened.
class IFrameListener {
  public:
    virtual ~IFrameListener() = default;

    virtual void OnShown(MonoFrame& frame) = 0;
    virtual void OnDismissed(MonoFrame& frame) = 0;
    virtual void OnPaused(MonoFrame& frame) = 0;
    virtual void OnResumed(MonoFrame& frame) = 0;
};

}  // namespace pawpair::framework
