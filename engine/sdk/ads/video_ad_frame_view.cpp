/*
 * Draws the local video ad as a full-screen overlay and holds the world's pause while it shows.
 * Awake builds the overlay once; after that each Update polls the ad frame's state and copies it
 * to the overlay, the countdown text and the pause. Closing goes the other way, from the close
 * button or Escape to the ad frame, and its effect is picked up by a later poll.
 */
#include "engine/sdk/ads/video_ad_frame_view.h"

#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace pawpair::engine {
namespace {

// Layout in canvas units of the portrait reference resolution.
constexpr Vector2 kReferenceResolution{1080, 1920};
constexpr Vector2 kCloseButtonSize{140, 140};
constexpr Vector2 kCloseButtonMargin{40, 40};

// Anchors at opposite corners with no size delta make the object fill its parent.
RectTransform& Stretch(GameObject& object) {
    auto& layout = object.AddComponent<RectTransform>();
    layout.SetAnchors({0, 0}, {1, 1});
    layout.SetSizeDelta({0, 0});
    return layout;
}

Text& Label(GameObject& parent, const char* name, Vector2 centre, float size) {
    GameObject& object = parent.CreateChild(name);
    auto& layout = object.AddComponent<RectTransform>();
    layout.SetSizeDelta({1000, size * 1.6f});
    layout.SetAnchoredPosition(centre);
    auto& text = object.AddComponent<Text>();
    text.SetFontSize(size);
    text.SetAlignment(TextAlignment::MiddleCenter);
    text.SetColor(Color::White());
    // Keeps the text out of hit testing, so that a press on the X reaches the close button under
    // it.
    text.SetRaycastTarget(false);
    return text;
}

std::string CountdownText(const VideoAdFrameState& state) {
    if (state.rewardEarned) {
        return "Reward earned - close to continue";
    }
    // Rounded up, so 4.2 s left reads 5 and 0 appears only when no time is left.
    return "Reward in " + std::to_string(static_cast<int>(std::ceil(state.secondsLeft)));
}

}  // namespace

void VideoAdFrameView::Awake() {
    GameObject& overlay = gameObject().CreateChild("VideoAdOverlay");
    overlay.AddComponent<RectTransform>();
    overlay.AddComponent<CanvasScaler>().SetReferenceResolution(kReferenceResolution);
    overlay.AddComponent<Canvas>().SetSortingOrder(kSortingOrder);

    GameObject& backdrop = overlay.CreateChild("Backdrop");
    Stretch(backdrop);
    backdrop.AddComponent<Image>().SetColor({0.05f, 0.05f, 0.08f, 0.96f});

    Label(overlay, "Title", {0, 120}, 72).SetText("Rewarded video");
    countdown_ = &Label(overlay, "Countdown", {0, -40}, 56);

    GameObject& close = overlay.CreateChild(kCloseButtonName);
    auto& layout = close.AddComponent<RectTransform>();
    layout.SetAnchors({1, 1}, {1, 1});
    layout.SetPivot({1, 1});
    layout.SetSizeDelta(kCloseButtonSize);
    // Anchor and pivot are both the top right corner, so the negative offset moves the button 40
    // units inwards from each edge.
    layout.SetAnchoredPosition({-kCloseButtonMargin.x, -kCloseButtonMargin.y});
    close.AddComponent<Image>().SetColor({1, 1, 1, 0.25f});
    close.AddComponent<VideoAdCloseButton>(frame_);
    Label(close, "X", {0, 0}, 64).SetText("X");

    overlay_ = &overlay;
    // Needs overlay_ and countdown_ set; it hides the new overlay at once when no video is
    // showing.
    Refresh();
}

void VideoAdFrameView::Update() {
    // Escape counts only if the last refresh saw a video. The overlay and the pause stay as they
    // are until the next Update reads the closed state.
    if (pausedForVideo_ && Input::Current().KeyWentDown(Key::Escape)) {
        frame_.PressClose();
        return;
    }
    Refresh();
}

void VideoAdFrameView::OnDisable() {
    // No Update would release the pause while this is disabled. Clearing the flag also lets a
    // later refresh take the pause again if the video is still showing.
    if (pausedForVideo_) {
        pausedForVideo_ = false;
        WorldOf(*this).HoldPause(World::PauseHolder::Video, false);
    }
}

void VideoAdFrameView::Refresh() {
    VideoAdFrameState state = frame_.FrameState();
    // Both handles are checked for null before use, and the overlay is switched only when its
    // state differs.
    if (GameObject* overlay = overlay_.Get();
        overlay != nullptr && overlay->activeSelf() != state.showing) {
        overlay->SetActive(state.showing);
    }
    if (Text* countdown = countdown_.Get(); countdown != nullptr && state.showing) {
        countdown->SetText(CountdownText(state));
    }
    // The flag mirrors the hold, so the pause is taken and released once per showing, not every
    // frame.
    if (pausedForVideo_ != state.showing) {
        pausedForVideo_ = state.showing;
        WorldOf(*this).HoldPause(World::PauseHolder::Video, state.showing);
    }
}

}  // namespace pawpair::engine
