/*
 * Zooms the orthographic camera until the board fits the screen and keeps the background sized to
 * the view. A CREATE_BOARD event starts Fit, which waits briefly, takes a size from TargetSize and
 * tweens the camera to it. A change of screen size starts Refit, which applies the size a frame
 * later without a tween. Both get the camera from Fitted and rescale the background through
 * ResizeSpriteToScreen, which reads the camera's current size, so the size must be set first.
 */
#include "game/presentation/board/camera_controller.h"

#include <algorithm>

#include "engine/camera/screen.h"
#include "engine/core/world.h"
#include "engine/routine/routines.h"
#include "engine/tween/tweens.h"
#include "game/common/report.h"
#include "game/framework/event_dispatcher.h"
#include "game/presentation/board/map_ui.h"
#include "game/presentation/board/view_cover.h"

namespace pawpair {

namespace {

// The board's extent; zero without a board view, which the clamp turns into the closest zoom.
engine::Vector2 BoardExtent() {
    const MapUI* board = engine::FindObjectOfType<MapUI>();
    return board != nullptr ? board->BoardSize() : engine::Vector2{};
}

// Height over width, about 1.78 for 1080 x 1920. The casts come before the division because whole
// numbers would divide to 1.
float ScreenRatio() {
    const engine::Screen& screen = engine::Screen::Current();
    return static_cast<float>(screen.height()) / static_cast<float>(screen.width());
}

}  // namespace

// Remembers the main camera once it has been looked up, and looks again if the remembered one is
// gone. The result is null when there is no main camera either, so callers check it.
engine::Camera* CameraController::Fitted() {
    if (!camera) {
        camera = engine::Camera::main();
    }
    return camera.Get();
}

void CameraController::OnEnable() {
    ResizeSpriteToScreen(sprite.Get());
    framework::EventDispatcher::Instance().AddListener(EventType::CREATE_BOARD, this,
                                                       &CameraController::OnCreateBoard, 0);
    screenListener_ = engine::Screen::Current().ListenToSize(
        [this](int, int) { engine::Routines::Start(*this, Refit()); });
}

void CameraController::OnDisable() {
    framework::EventDispatcher::Instance().RemoveListener(EventType::CREATE_BOARD, this,
                                                          &CameraController::OnCreateBoard);
    screenListener_.reset();
}

float CameraController::TargetSize(float screenRatio) {
    const engine::Vector2 board = BoardExtent();
    const engine::Screen& screen = engine::Screen::Current();
    const auto w = static_cast<float>(screen.width());
    const auto h = static_cast<float>(screen.height());
    // The ratio picks the side, while the width and height are read now; Fit passes the ratio from
    // before its wait. On a tall screen the width needed is turned into a height by h / w. A board
    // 62.4 high on a 1080 x 1920 screen gives 62.4 x 0.5 / 0.8 = 39.
    const float v = screenRatio < kTallScreen ? board.y : (board.x + 0.5f) * h / w;
    float size = std::clamp(v * 0.5f / 0.8f, kMinSize, kMaxSize);
    if (clearance <= 0 || board.x <= 0 || board.y <= 0) {
        return size;
    }
    const engine::CanvasScaler* scaler = hud.Get();
    const float pixelsPerUnit =
        scaler != nullptr ? scaler->ScaleFactorFor(screen.width(), screen.height()) : 1.0f;
    // The share of the screen's half-height left to the board's half, at least a tenth so that a
    // screen too short for its controls still shows a board.
    const float boardShare = std::max(1 - clearance * pixelsPerUnit * 2 / h, 0.1f);
    const float ringHalfHeight = board.y * 0.5f + MapUI::kCellSize;
    const float ringHalfWidth = board.x * 0.5f + MapUI::kCellSize;
    // Applied after the clamp, so the result may exceed kMaxSize. With a board 62.4 high, a
    // clearance of 200, a scale of 1 and a screen 2000 high, the share is 0.8 and the ring's half
    // of 36 needs a size of 45.
    size = std::max(size, ringHalfHeight / boardShare);
    return std::max(size, ringHalfWidth * h / w);
}

engine::Routine CameraController::Refit() {
    co_await engine::NextFrame();
    engine::Camera* fitted = Fitted();
    if (fitted == nullptr) {
        co_return;
    }
    // A zoom under way would undo the refit.
    engine::Tweens::Kill(*fitted);
    fitted->orthographicSize = TargetSize(ScreenRatio());
    ResizeSpriteToScreen(sprite.Get());
}

void CameraController::OnCreateBoard(EventType, const std::any&) {
    engine::Routines::Start(*this, Fit());
}

engine::Routine CameraController::Fit() {
    engine::Camera* fitted = Fitted();
    if (fitted == nullptr) {
        Report::Warning("CameraController::Fit", "no camera to fit to the board");
        co_return;
    }
    firtSize = fitted->orthographicSize;
    // The screen's shape when the board was laid out decides which side of the board to fit.
    const float startRatio = ScreenRatio();
    co_await engine::WaitSeconds(kSettleSeconds);

    // The camera can go away during the wait, so a weak reference replaces the raw pointer from
    // before it. The tween's setter holds the same reference and tests it at each step.
    engine::WeakRef<engine::Camera> target = camera;
    if (!target) {
        co_return;
    }
    const float size = TargetSize(startRatio);

    // The final size is set just long enough to scale the background for it, then the starting
    // size is put back before the tween begins. Otherwise the background would be sized for the
    // view the zoom is leaving.
    target->orthographicSize = size;
    ResizeSpriteToScreen(sprite.Get());
    target->orthographicSize = firtSize;

    const engine::Camera* main = engine::Camera::main();
    const float from = main != nullptr ? main->orthographicSize : target->orthographicSize;
    // The camera is registered as the tween's target so that Refit can kill the zoom through it.
    engine::Tweens::To([from] { return from; },
                       [target](float value) {
                           if (target) {
                               target->orthographicSize = value;
                           }
                       },
                       size, kZoomSeconds)
        .SetIgnoreTimeScale()
        .SetTarget(*target);
}

// Ignores the clearance and uses its own lower limit of 30. A board 62.4 high on a screen below
// kTallScreen gives 65.4 x 0.5 / 0.8 = 40.875.
void CameraController::ReSize() {
    engine::Camera* fitted = Fitted();
    if (fitted == nullptr) {
        Report::Warning("CameraController::ReSize", "no camera to fit to the board");
        return;
    }
    const engine::Vector2 board = BoardExtent();
    const engine::Screen& screen = engine::Screen::Current();
    const float ratio = ScreenRatio();
    const float v = ratio < kTallScreen ? board.y + 3
                                        : (board.x + 1) * static_cast<float>(screen.height()) /
                                              static_cast<float>(screen.width());
    fitted->orthographicSize = std::clamp(v * 0.5f / 0.8f, 30.0f, kMaxSize);
    ResizeSpriteToScreen(sprite.Get());
}

void CameraController::ResizeSpriteToScreen(engine::SpriteRenderer* sr) {
    if (sr == nullptr) {
        return;
    }
    const engine::Camera* fitted = Fitted();
    if (fitted == nullptr) {
        sr->transform().SetLocalScale(engine::Vector3::One());
        return;
    }
    CoverView(*sr, *fitted, scale);
}

}  // namespace pawpair
