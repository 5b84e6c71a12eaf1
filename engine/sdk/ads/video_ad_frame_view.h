#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/sdk/ads/video_ad_frame.h"

#include "engine/ui/event_system.h"

namespace pawpair::engine {

class GameObject;
class Text;

// The close button of a shown video, on the overlay's object "Close": a click closes the video
// as the SDK's own button would. Public so that tools which list what can be pressed find it.
class VideoAdCloseButton final : public Component, public PointerClickHandler {
  public:
    explicit VideoAdCloseButton(VideoAdFrame& frame) : frame_{frame} {}
    void OnPointerClick(const PointerEventData&) override { frame_.PressClose(); }

  private:
    VideoAdFrame& frame_;
};

// Puts a locally shown video on the screen: a full-screen overlay above every other canvas with
// the countdown and a close button, shown while the frame reports a video. The overlay takes
// every tap, so nothing behind it reacts while the "video" runs, and the application is paused
// meanwhile as a phone pauses it for a video: the view holds the pause (World::HoldPause) from the
// Update that first sees the video to the one that sees it gone, or until the view itself is
// disabled, so a window regaining focus behind the video does not resume the game. The back key
// (Escape) closes a shown video as its close button does; the pause is let go only in the next
// Update, so nothing behind the video takes that key press too. The frame (the SDK) must outlive
// this component; it lives for the whole run.
class VideoAdFrameView final : public Component {
  public:
    explicit VideoAdFrameView(VideoAdFrame& frame) : frame_{frame} {}

    static constexpr int kSortingOrder = 30000;
    static constexpr const char* kCloseButtonName = "Close";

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
