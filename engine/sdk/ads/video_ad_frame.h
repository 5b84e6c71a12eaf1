#pragma once

namespace pawpair::engine {

// What the full-screen "video" frame of the local ad shows; the UI draws it each frame.
struct VideoAdFrameState {
    bool showing = false;
    // Seconds of the countdown still to run; 0 once the video has run out.
    float secondsLeft = 0.0f;
    // The countdown ran out and the reward was reported; closing now keeps it.
    bool rewardEarned = false;
};

// The face of a locally shown video: its state, and the close button, which may be pressed at any
// time. Closing before the countdown ran out gives no reward.
class VideoAdFrame {
  public:
    virtual ~VideoAdFrame() = default;
    virtual VideoAdFrameState FrameState() const = 0;
    virtual void PressClose() = 0;
};

}  // namespace pawpair::engine
