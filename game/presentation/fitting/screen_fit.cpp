/*
 * Fits backgrounds and canvases to the screen and hides start-up covers and notch bars. The two
 * fitting components work alike: they apply themselves when enabled, then again from a size
 * listener held until they are disabled. The background waits a frame because it depends on the
 * camera, while the canvas needs just the screen's size and rescales at once. The cover's state
 * belongs to the world, so it outlives the scene's objects.
 */
#include "game/presentation/fitting/screen_fit.h"

#include <algorithm>

#include "engine/camera/screen.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/routine/routines.h"
#include "engine/ui/canvas_scaler.h"
#include "game/common/report.h"
#include "game/presentation/board/view_cover.h"

namespace pawpair {

void FillToScreen::OnEnable() {
    Fill();
    // A frame later, once the camera has been refitted to the new screen.
    screenListener_ = engine::Screen::Current().ListenToSize(
        [this](int, int) { engine::Routines::Start(*this, FillNextFrame()); });
}

engine::Routine FillToScreen::FillNextFrame() {
    co_await engine::NextFrame();
    Fill();
}

void FillToScreen::OnDisable() {
    screenListener_.reset();
}

void FillToScreen::Fill() {
    // Looked up when empty and then kept; a reference whose object is gone reads empty and is
    // looked up again.
    if (!sprite) {
        sprite = GetComponent<engine::SpriteRenderer>();
    }
    if (!camera) {
        camera = engine::Camera::main();
    }
    engine::SpriteRenderer* filled = sprite.Get();
    const engine::Camera* view = camera.Get();
    if (filled == nullptr || view == nullptr) {
        return;
    }
    CoverView(*filled, *view, scale);
}

float ReScaleCanvas::MatchFor(int width, int height) const {
    // A height of 0 is taken as 1, which avoids dividing by zero.
    const float ratio = static_cast<float>(width) / static_cast<float>(std::max(height, 1));
    const float span = ratioMax - ratioMin;
    if (span <= 0) {
        // Both bounds at one ratio: a step there.
        return ratio < ratioMax ? 0.0f : 1.0f;
    }
    // 1080x1920 is 0.5625, so (0.5625 - 0.45) / 0.3 = 0.375.
    return std::clamp((ratio - ratioMin) / span, 0.0f, 1.0f);
}

void ReScaleCanvas::Start() {
    ReScale();
}

void ReScaleCanvas::OnEnable() {
    // A canvas may be fitted, to draw or to place what it holds, before its first Start.
    ReScale();
    screenListener_ = engine::Screen::Current().ListenToSize([this](int, int) { ReScale(); });
}

void ReScaleCanvas::OnDisable() {
    // Letting go of the handle ends the listening, so a disabled canvas is not rescaled; OnEnable
    // catches up with the current size.
    screenListener_.reset();
}

void ReScaleCanvas::ReScale() {
    auto* scaler = GetComponent<engine::CanvasScaler>();
    if (scaler == nullptr) {
        Report::Warning("ReScaleCanvas::ReScale", "no CanvasScaler on its object");
        return;
    }
    const engine::Screen& screen = engine::Screen::Current();
    scaler->SetMatchWidthOrHeight(MatchFor(screen.width(), screen.height()));
}

namespace {

// Whether the cover has been shown in the world's run.
struct CoverShown {
    // Takes the world because a service is built for the world that holds it; the flag starts
    // false there.
    explicit CoverShown(engine::World&) {}
    bool value = false;
};

}  // namespace

bool FixScreen::showed() {
    return engine::World::Current().Service<CoverShown>().value;
}

void FixScreen::Awake() {
    // A reference into the service, so that setting it below is seen by later covers.
    bool& shown = engine::WorldOf(*this).Service<CoverShown>().value;
    if (shown) {
        gameObject().SetActive(false);
        return;
    }
    shown = true;
}

void FixScreen::Start() {
    engine::Routines::Start(*this, Cover());
}

engine::Routine FixScreen::Cover() {
    co_await engine::WaitSeconds(kCoverSeconds);
    gameObject().SetActive(false);
}

void iPhoneX::OnEnable() {
    gameObject().SetActive(false);
}

}  // namespace pawpair
