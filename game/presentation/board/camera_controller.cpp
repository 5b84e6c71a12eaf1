#include "game/presentation/board/camera_controller.h"

#include <algorithm>

#include "engine/camera/screen.h"
#include "engine/core/world.h"
#include "engine/routine/routines.h"
#include "engine/tween/tweens.h"
#include "game/common/report.h"
#include "game/framework/event_dispatcher.h"
#include "game/presentation/board/map_ui.h"

namespace pawpair {

namespace {

// The board's extent; zero without a board view, which the clamp turns into the closest zoom.
engine::Vector2 BoardExtent() {
    const MapUI* board = engine::FindObjectOfType<MapUI>();
    return board != nullptr ? board->BoardSize() : engine::Vector2{};
}

float ScreenRatio() {
    const engine::Screen& screen = engine::Screen::Current();
    return static_cast<float>(screen.height()) / static_cast<float>(screen.width());
}

}  // namespace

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
}

void CameraController::OnDisable() {
    framework::EventDispatcher::Instance().RemoveListener(EventType::CREATE_BOARD, this,
                                                          &CameraController::OnCreateBoard);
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

    engine::WeakRef<engine::Camera> target = camera;
    if (!target) {
        co_return;
    }
    const engine::Vector2 board = BoardExtent();
    const engine::Screen& screen = engine::Screen::Current();
    const float v = startRatio < kTallScreen
                        ? board.y
                        : (board.x + 0.5f) * static_cast<float>(screen.height()) /
                              static_cast<float>(screen.width());
    const float size = std::clamp(v * 0.5f / 0.8f, kMinSize, kMaxSize);

    target->orthographicSize = size;
    ResizeSpriteToScreen(sprite.Get());
    target->orthographicSize = firtSize;

    const engine::Camera* main = engine::Camera::main();
    const float from = main != nullptr ? main->orthographicSize : target->orthographicSize;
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
    engine::Transform& placed = sr->transform();
    placed.SetLocalScale(engine::Vector3::One());
    const engine::Vector2 size = sr->spriteSize();
    const engine::Camera* fitted = Fitted();
    if (fitted == nullptr || size.x <= 0 || size.y <= 0) {
        // An unknown sprite has no size to scale from.
        return;
    }
    const engine::Screen& screen = engine::Screen::Current();
    const float s = fitted->orthographicSize;
    const float w = static_cast<float>(screen.width());
    const float h = static_cast<float>(screen.height());
    placed.SetLocalScale({scale * (2 * s / h * w / size.x), 2 * s / size.y * scale, 0});
}

}  // namespace pawpair
