#pragma once

#include <memory>
#include <optional>

#include "engine/backend/backend.h"
#include "engine/backend/web/webgl_painter.h"
#include "engine/core/world.h"

namespace pawpair::engine {

// Runs a World in a browser page on its canvas (in progress): the browser's frame callback steps
// it at the real frame time, the primary pointer (a mouse's left button or the first finger) feeds
// Input at the device's pixel ratio, a hidden tab pauses and a closing page quits, and each frame
// is painted with WebGL2. A page cannot block in a loop: Run() hands the frames to the browser
// and never returns, leaving the caller's objects alive; a closing page quits the world, which
// saves as a player's closing does.
class WebDriver final : public Backend {
  public:
    // On the canvas that `canvas` selects ("#canvas"); null, logged, without WebGL2.
    static std::unique_ptr<WebDriver> Open(const char* canvas);
    ~WebDriver() override;

    World& world() override { return world_; }
    bool Step() override;
    void Run() override;
    bool hasQuit() const override { return quit_; }

    void Pause() override;
    void Resume() override;
    void Quit() override;

    void PostPointer(PointerPhase phase, Vector2 screenPoint) override;
    void PostKey(Key key, bool down) override;

    bool canDraw() const override { return true; }
    void SetBackground(Color color) override { painter_->SetBackground(color); }
    std::optional<PixelImage> Capture() override { return std::nullopt; }
    bool SaveScreenshot(const std::filesystem::path& file) override;

    // From the page's events: a point in CSS pixels from the canvas's top-left corner.
    void OnPointer(PointerPhase phase, double cssX, double cssY);

  private:
    explicit WebDriver(const char* canvas);
    // The canvas's backing store at its CSS size times the device's pixel ratio; the screen's
    // size follows it.
    void FitCanvas();

    const char* canvas_;
    World world_;
    int context_ = 0;
    std::unique_ptr<WebGlPainter> painter_;
    double pixelRatio_ = 1;
    bool pressed_ = false;
    bool quit_ = false;
    // emscripten_get_now() of the last frame, in milliseconds.
    std::optional<double> lastFrame_;
};

}  // namespace pawpair::engine
