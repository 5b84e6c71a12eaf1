#pragma once

#include <any>
#include <memory>

#include "engine/camera/camera.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/routine.h"
#include "engine/ui/canvas_scaler.h"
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
    // Interface units of `hud`'s scale kept clear of the board and its border ring at the top and
    // at the bottom of the screen, where the controls are; 0 keeps nothing clear. With a clearance
    // the fit also keeps the ring inside the screen's width, since lines run there. The zoom then
    // goes beyond the farthest fit wherever the board would otherwise run under the controls.
    float clearance = 0;
    engine::WeakRef<engine::CanvasScaler> hud;

    // The orthographic size that fits the current board to the current screen, choosing the side
    // of the board to fit by `screenRatio` (height over width).
    float TargetSize(float screenRatio);

    // Fits the camera at once, without a tween, with a margin around the board.
    void ReSize();
    // Scales `sr` to cover the camera's view `scale` times over; nothing without one.
    void ResizeSpriteToScreen(engine::SpriteRenderer* sr);

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Camera* Fitted();
    // A new screen size: the camera fitted without a zoom a frame later, once the interface has
    // been rescaled for it, and the background with it.
    engine::Routine Refit();
    void OnCreateBoard(EventType type, const std::any& data);
    engine::Routine Fit();

    std::shared_ptr<void> screenListener_;
};

}  // namespace pawpair
