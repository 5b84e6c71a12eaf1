#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/sdk/ads/video_ad_frame.h"

namespace pawpair::engine {

class GameObject;
class Text;

// Puts a locally shown video on the screen: a full-screen overlay above every other canvas with
// the countdown and a close button, shown while the frame reports a video. The overlay takes
// every tap, so nothing behind it reacts while the "video" runs, and the application is paused
// meanwhile as a phone pauses it for a video: the view holds the pause (World::HoldPause) from the
// Update that first sees the video to the one that sees it gone, or until the view itself is
// disabled, so a window regaining focus behind the video does not resume the game. The frame (the
// SDK) must outlive this component; it lives for the whole run.
class VideoAdFrameView final : public Component {
  public:
    explicit VideoAdFrameView(VideoAdFrame& frame) : frame_{frame} {}

    static constexpr int kSortingOrder = 30000;

  protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

  private:
    void Refresh();

    VideoAdFrame& frame_;
    WeakRef<GameObject> overlay_;
    WeakRef<Text> countdown_;
    bool pausedForVideo_ = false;
};

}  // namespace pawpair::engine
