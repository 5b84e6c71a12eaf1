#pragma once

#include <SDL2/SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/backend.h"
#include "engine/backend/pixel_image.h"
#include "engine/backend/repaint_gate.h"
#include "engine/backend/sdl/draw_list_painter.h"
#include "engine/backend/sdl/font_files.h"
#include "engine/backend/sdl/font_library.h"
#include "engine/backend/sdl/frame_pacer.h"
#include "engine/backend/sdl/glyph_atlas.h"
#include "engine/backend/sdl/sdl_textures.h"
#include "engine/backend/sdl/window_fit.h"
#include "engine/core/world.h"
#include "engine/input/input.h"

namespace pawpair::engine {

struct SdlSettings {
    std::string title = "Pawpair";
    // Of the window in screen coordinates (on a high-DPI screen the pixels are more), or of the
    // offscreen image in pixels.
    int width = 540;
    int height = 960;
    // No window: frames are drawn into an image in memory by the software renderer, with the
    // fixed frame time of the headless driver, for screenshots and tests without a display.
    bool offscreen = false;
    // A window: the largest 9:16 window the usable desktop has room for (FitPortraitWindow),
    // centred, instead of width x height.
    bool fitDesktop = false;
    // A window that covers the desktop from the start (F11 still toggles it).
    bool fullscreen = false;
    bool sound = true;
    // The fonts to find through fontconfig for the paths of `fonts` left empty.
    FontChoice fontChoice;
    FontFiles fonts;
};

// Runs a World in a desktop window (or offscreen) on SDL2: owns the world, feeds it the mouse,
// touches and keys, delivers pause, resume and quit as a phone app gets them, draws every frame's
// draw list and plays its sounds. The mouse and the first touch drive the primary pointer; Escape
// is the back key; F11 toggles full screen. Losing focus or being minimised pauses the
// application and coming back resumes it; closing the window quits. A window frame that would
// look like the one shown is neither painted nor presented (RepaintGate), and one that does is
// presented only where it changed; offscreen, every frame is painted.
class SdlDriver final : public Backend {
  public:
    static constexpr float kOffscreenFrameSeconds = 1.0f / 60.0f;

    // Null, with the reason logged, when SDL, the renderer or the fonts cannot be had.
    static std::unique_ptr<SdlDriver> Open(const SdlSettings& settings);
    ~SdlDriver();
    SdlDriver(const SdlDriver&) = delete;
    SdlDriver& operator=(const SdlDriver&) = delete;

    World& world() override { return *world_; }
    SdlTextures& textures() { return *textures_; }
    FontLibrary& fonts() { return *fonts_; }
    DrawListPainter& painter() { return *painter_; }
    bool offscreen() const { return surface_ != nullptr; }

    // One frame: the pending events, World::Step, drawing and presenting (in a window, only a
    // frame that changes the picture). False once quit.
    bool Step() override;
    // Frames until the application quits, paced to its target frame rate (60 by default) and
    // synchronised to the display's refresh when its vSyncCount asks for it.
    void Run() override;
    bool hasQuit() const override { return quit_; }
    void Pause() override { SetPaused(true); }
    void Resume() override { SetPaused(false); }
    void Quit() override;
    // Posts the SDL mouse event a person would cause; it is handled in the next Step.
    void PostPointer(PointerPhase phase, Vector2 screenPoint) override;
    void PostKey(Key key, bool down) override;
    uint64_t framesRun() const { return framesRun_; }
    uint64_t framesPresented() const { return framesPresented_; }

    bool canDraw() const override { return true; }
    void SetBackground(Color color) override { painter_->SetBackground(color); }
    // The pixels of a draw list as this driver draws it; always painted.
    PixelImage Capture(const DrawList& list);
    // What the target holds now, as the painter left it.
    PixelImage Pixels();
    // The latest frame's.
    std::optional<PixelImage> Capture() override;
    bool SaveScreenshot(const std::filesystem::path& file) override;

  private:
    SdlDriver() = default;
    bool OpenTarget(const SdlSettings& settings);
    void HandleEvent(const SDL_Event& event);
    void HandleWindowEvent(const SDL_WindowEvent& event);
    // Window coordinates (or, offscreen, image pixels) to the engine's bottom-left pixels.
    Vector2 ToScreen(float x, float y) const;
    // Renderer pixels per window coordinate, across and down.
    Vector2 WindowScale() const;
    void SetPaused(bool paused);
    // Under a window manager that frames the window, full screen is its to make, and it puts the
    // window back where it was. Without one (a bare X server) such a request changes nothing on
    // the screen while SDL reports the display's size, so full screen is a borderless window over
    // the whole display, and the window goes back to where it was by hand.
    void SetFullscreen(bool full);
    // Refits a fitted window to the usable desktop once the window manager's frame shows.
    void FitToFrame();
    void PaintFrame(const DrawList& list);
    // The frame painted last, to the window: only its changed parts when they are known.
    void Present();
    void SyncScreenSize();
    void ApplyVSync();

    // Destroyed in reverse: the world first, the SDL subsystems last.
    bool sdlStarted_ = false;
    bool ttfStarted_ = false;
    bool audioStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<World> world_;
    std::unique_ptr<SdlTextures> textures_;
    std::unique_ptr<GlyphAtlas> glyphs_;
    std::unique_ptr<DrawListPainter> painter_;
    FramePacer pacer_;
    RepaintGate gate_;

    bool fullscreen_ = false;
    // Set once the window is made.
    std::optional<FramedFit> framedFit_;
    SDL_Rect windowed_{};  // where the window was before it went full screen
    int outputWidth_ = 0;
    int outputHeight_ = 0;
    int appliedVSync_ = -1;
    bool paintedThisFrame_ = false;
    // The software renderer draws into the window's own pixels, which can be sent to the
    // screen a part at a time.
    bool presentsParts_ = false;
    std::optional<std::vector<PixelRect>> changedParts_;  // of the frame painted; none: all of it
    bool paused_ = false;
    bool minimised_ = false;
    bool quit_ = false;
    // PAWPAIR_LOG_FIRST_FRAME=1: one information line when the first frame is presented.
    bool logFirstFrame_ = false;
    uint64_t framesRun_ = 0;
    uint64_t framesPresented_ = 0;
};

}  // namespace pawpair::engine
