#pragma once

#include <any>

#include "engine/camera/camera.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/routine.h"
#include "game/common/event_type.h"

namespace pawpair {

// Zooms the orthographic camera to the board each time one is laid out, and sizes the
// background to cover the view.
class CameraController final : public engine::Component {
  public:
    // Zoom limits of a fit, in orthographic half-heights.
    static constexpr float kMinSize = 29;
    static constexpr float kMaxSize = 44;
    // Screens taller than this (height over width) are fitted to the board's width.
    static constexpr float kTallScreen = 1.9f;
    static constexpr float kSettleSeconds = 0.1f;
    static constexpr float kZoomSeconds = 0.5f;

    engine::WeakRef<engine::SpriteRenderer> sprite;
    // The main camera when not set.
    engine::WeakRef<engine::Camera> camera;
    // How many times over the background covers the view.
    float scale = 1.7f;
    // The orthographic size when the running fit started.
    float firtSize = 0;

    // Fits the camera at once, without a tween, with a margin around the board.
    void ReSize();
    // Scales `sr` to cover the camera's view `scale` times over; nothing without one.
    void ResizeSpriteToScreen(engine::SpriteRenderer* sr);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Camera* Fitted();
    void OnCreateBoard(EventType type, const std::any& data);
    engine::Routine Fit();
};

}  // namespace pawpair
