#pragma once

#include <memory>

#include "engine/camera/camera.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/routine/routine.h"
#include "engine/ui/image.h"

namespace pawpair {

// Stretches a background sprite over the camera's view, `scale` times over, when enabled and on
// every new screen size. The camera fit sizes its background by the same rule (CoverView).
class FillToScreen final : public engine::Component {
  public:
    // Its own sprite renderer when not set.
    engine::WeakRef<engine::SpriteRenderer> sprite;
    // The main camera when not set.
    engine::WeakRef<engine::Camera> camera;
    float scale = 1.7f;

    void Fill();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Routine FillNextFrame();

    std::shared_ptr<void> screenListener_;
};

// Blends the interface scaler on its own object between scaling by the screen's width (match 0,
// at and below `ratioMin` width over height) and by its height (1, at and above `ratioMax`), so
// that tall phones keep the layout's width and tablets and wide windows its height.
class ReScaleCanvas final : public engine::Component {
  public:
    float ratioMin = 0.45f;
    float ratioMax = 0.75f;

    // The match weight for a screen of this size.
    float MatchFor(int width, int height) const;
    void ReScale();

  protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    std::shared_ptr<void> screenListener_;
};

// A cover over the screen for a tenth of a second after the first scene start of a run (of a
// world: several may run in one process), hiding the first frames' layout; on every later start
// deactivated as it is made, so that not even the scene's first frame shows it.
class FixScreen final : public engine::Component {
  public:
    static constexpr float kCoverSeconds = 0.1f;

    // Whether this world's run has shown the cover.
    static bool showed();

  protected:
    void Awake() override;
    void Start() override;

  private:
    engine::Routine Cover();
};

// Notch bars: this screen has no notch, so the object hides itself when enabled.
class iPhoneX final : public engine::Component {  // NOLINT(readability-identifier-naming)
  public:
    engine::WeakRef<engine::Image> top;
    engine::WeakRef<engine::Image> bottom;

  protected:
    void OnEnable() override;
};

}  // namespace pawpair
