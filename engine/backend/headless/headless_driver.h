#pragma once

#include "engine/backend/backend.h"
#include "engine/core/world.h"

namespace pawpair::engine {

// Runs a World without a screen: every frame lasts the same fixed time, so that timings in seconds
// and in frames are exact and repeatable. Tests, bots and offscreen renders drive the game with it.
class HeadlessDriver final : public Backend {
  public:
    static constexpr float kDefaultFrameSeconds = 1.0f / 60.0f;

    explicit HeadlessDriver(float frameSeconds = kDefaultFrameSeconds);

    World& world() override { return world_; }
    float frameSeconds() const { return frameSeconds_; }

    // Runs one frame; after a frame in which the application asked to quit, delivers
    // OnApplicationQuit and stops running frames.
    bool Step() override;
    // Frames until the application quits.
    void Run() override;
    // Runs up to `frames` frames; returns how many ran (fewer once quit).
    int RunFrames(int frames);
    // Runs the frames that fill `seconds` of unscaled time (rounded to the nearest frame).
    int RunSeconds(double seconds);
    bool hasQuit() const override { return quit_; }

    void Pause() override;
    void Resume() override;
    void Quit() override;

    void PostPointer(PointerPhase phase, Vector2 screenPoint) override;
    void PostKey(Key key, bool down) override;

    bool canDraw() const override { return false; }
    void SetBackground(Color) override {}
    std::optional<PixelImage> Capture() override { return std::nullopt; }
    bool SaveScreenshot(const std::filesystem::path& file) override;

  private:
    World world_;
    float frameSeconds_;
    bool quit_ = false;
};

}  // namespace pawpair::engine
