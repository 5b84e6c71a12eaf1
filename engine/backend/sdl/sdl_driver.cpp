#include "engine/backend/sdl/sdl_driver.h"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

#include <time.h>
#include <unistd.h>

#include "engine/audio/audio_output.h"
#include "engine/backend/art.h"
#include "engine/backend/sdl/png_file.h"
#include "engine/backend/sdl/sdl_art_painter.h"
#include "engine/backend/sdl/sdl_keys.h"
#include "engine/backend/sdl/sdl_mixer.h"
#include "engine/backend/sdl/sdl_pixels.h"
#include "engine/backend/sdl/text_layout.h"
#include "engine/backend/sdl/window_fit.h"
#include "engine/backend/sdl/window_repaint.h"
#include "engine/camera/screen.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/frame_renderer.h"

namespace pawpair::engine {
namespace {

constexpr int kDefaultFrameRate = 60;
// A window frame that took longer (a drag, a breakpoint) counts as this long, so that timers do
// not leap.
constexpr double kLongestFrameSeconds = 0.1;

// Seconds from the start of this process, to the kernel's clock tick (10 ms); negative where
// /proc cannot tell.
double SecondsSinceProcessStart() {
    std::ifstream stat{"/proc/self/stat"};
    std::string line;
    std::getline(stat, line);
    // The command name in parentheses may hold spaces; the fields after it are numbers, the
    // start time in ticks since boot the 20th of them.
    const size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos) {
        return -1;
    }
    std::istringstream fields{line.substr(nameEnd + 1)};
    std::string field;
    for (int i = 0; i < 20 && fields >> field; ++i) {
    }
    timespec now{};
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    if (!fields || ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) {
        return -1;
    }
    const double started =
        std::strtod(field.c_str(), nullptr) / static_cast<double>(ticksPerSecond);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - started;
}

void LogFirstFrame() {
    const double seconds = SecondsSinceProcessStart();
    std::ostringstream line;
    line.precision(3);
    line << std::fixed << "SdlDriver : first frame presented " << seconds
         << " s after the process started";
    Log::Info(seconds >= 0 ? line.str() : "SdlDriver : first frame presented");
}

}  // namespace

std::unique_ptr<SdlDriver> SdlDriver::Open(const SdlSettings& settings) {
    std::unique_ptr<SdlDriver> driver{new SdlDriver};
    const Uint32 subsystems = SDL_INIT_EVENTS | (settings.offscreen ? 0u : SDL_INIT_VIDEO);
    if (SDL_InitSubSystem(subsystems) != 0) {
        Log::Error(std::string{"SdlDriver : cannot start SDL: "} + SDL_GetError());
        return nullptr;
    }
    driver->sdlStarted_ = true;
    if (TTF_Init() != 0) {
        Log::Error(std::string{"SdlDriver : cannot start SDL_ttf: "} + TTF_GetError());
        return nullptr;
    }
    driver->ttfStarted_ = true;
    // SDL_image stays loaded for the rest of the process: IMG_Quit would end it for every driver.
    IMG_Init(IMG_INIT_PNG);
    if (!driver->OpenTarget(settings)) {
        return nullptr;
    }
    FontFiles files = settings.fonts;
    std::string missing;
    if (!LocateFonts(files, settings.fontChoice, missing)) {
        Log::Error("SdlDriver : " + missing);
        return nullptr;
    }
    driver->fonts_ = FontLibrary::Open(files);
    if (!driver->fonts_) {
        return nullptr;
    }
    driver->world_ = std::make_unique<World>();
    World& world = *driver->world_;
    world.Service<Fonts>().Install(std::make_unique<TrueTypeFontMetrics>(*driver->fonts_));
    driver->textures_ =
        std::make_unique<SdlTextures>(driver->renderer_, world.Service<TextureRegistry>());
    driver->glyphs_ = std::make_unique<GlyphAtlas>(driver->renderer_, *driver->fonts_);
    driver->painter_ = std::make_unique<DrawListPainter>(driver->renderer_, *driver->textures_,
                                                         *driver->glyphs_, *driver->fonts_);
    if (driver->offscreen()) {
        driver->painter_->SetTargetSurface([surface = driver->surface_] { return surface; });
    } else if (driver->presentsParts_) {
        driver->painter_->SetTargetSurface(
            [window = driver->window_] { return SDL_GetWindowSurface(window); });
    }
    world.Service<Art>().InstallPainter(
        std::make_unique<SdlArtPainter>(*driver->textures_, *driver->fonts_));
    // Nobody looks at an offscreen surface between captures, and a capture paints its own frame:
    // a headless run builds and draws only the frames it takes pictures of.
    if (driver->offscreen()) {
        world.Service<FrameRenderer>().SetBuildOnDemand(true);
    } else {
        world.Service<FrameRenderer>().SetPresenter(
            [target = driver.get()](const DrawList& list) { target->PaintFrame(list); });
    }
    if (settings.sound) {
        // Held for the driver's life: stopping the audio subsystem waits for SDL's device
        // watcher (up to a tenth of a second), which a failed open would otherwise add to the
        // start.
        driver->audioStarted_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        std::string noDevice;
        if (auto mixer = SdlMixer::Open(noDevice)) {
            world.Service<AudioOutput>().InstallMixer(std::move(mixer));
        } else {
            Log::Info("SdlDriver : no audio device (" + noDevice + "); sounds are not heard");
        }
    }
    driver->SyncScreenSize();
    const char* logFirstFrame = std::getenv("PAWPAIR_LOG_FIRST_FRAME");
    driver->logFirstFrame_ = logFirstFrame && std::string_view{logFirstFrame} == "1";
    return driver;
}

bool SdlDriver::OpenTarget(const SdlSettings& settings) {
    const int width = std::max(settings.width, 1);
    const int height = std::max(settings.height, 1);
    if (settings.offscreen) {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    } else {
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
        // The software renderer straight into the window's pixels: the painter is made for it
        // (about 2 ms for a board at 540 x 960), and a GL renderer, above all a software GL such
        // as a virtual display's, costs some 80 MB more and a slower start. SDL_RENDER_DRIVER
        // and SDL_FRAMEBUFFER_ACCELERATION in the environment still choose another.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_Rect usable{};
        const bool fit = settings.fitDesktop && SDL_GetDisplayUsableBounds(0, &usable) == 0;
        DesktopRect place{static_cast<int>(SDL_WINDOWPOS_CENTERED),
                          static_cast<int>(SDL_WINDOWPOS_CENTERED), width, height};
        const DesktopRect desktop{usable.x, usable.y, usable.w, usable.h};
        if (fit) {
            place = FitPortraitWindow(desktop);
        }
        window_ = SDL_CreateWindow(settings.title.c_str(), place.x, place.y, place.width,
                                   place.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        framedFit_.emplace(desktop, fit);
        FitToFrame();
        if (window_ && settings.fullscreen) {
            SetFullscreen(true);
        }
        if (window_) {
            renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
            if (!renderer_) {
                renderer_ = SDL_CreateRenderer(window_, -1, 0);
            }
        }
    }
    if (!renderer_) {
        Log::Error(std::string{"SdlDriver : cannot open a renderer: "} + SDL_GetError());
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        Log::Info(std::string{"SdlDriver : drawing with the "} + info.name + " renderer");
        presentsParts_ = window_ && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    }
    return true;
}

SdlDriver::~SdlDriver() {
    // The world's services (the mixer, the font metrics) go before what they use.
    world_.reset();
    if (audioStarted_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    painter_.reset();
    glyphs_.reset();
    textures_.reset();
    fonts_.reset();
    if (renderer_) {
        SDL_DestroyRenderer(renderer_);
    }
    if (surface_) {
        SDL_FreeSurface(surface_);
    }
    if (window_) {
        SDL_DestroyWindow(window_);
    }
    if (ttfStarted_) {
        TTF_Quit();
    }
    if (sdlStarted_) {
        SDL_QuitSubSystem(SDL_INIT_EVENTS | (window_ ? SDL_INIT_VIDEO : 0u));
    }
}

bool SdlDriver::Step() {
    if (quit_) {
        return false;
    }
    SDL_Event event;
    while (!quit_ && SDL_PollEvent(&event)) {
        HandleEvent(event);
    }
    if (quit_) {
        return false;
    }
    ApplyVSync();
    const int rate = world_->application().targetFrameRate;
    const double elapsed = pacer_.BeginFrame(rate > 0 ? rate : kDefaultFrameRate);
    const float seconds = offscreen() ? kOffscreenFrameSeconds
                                      : static_cast<float>(std::min(elapsed, kLongestFrameSeconds));
    world_->Step(seconds);
    if (paintedThisFrame_) {
        paintedThisFrame_ = false;
        Present();
        ++framesPresented_;
        if (logFirstFrame_) {
            logFirstFrame_ = false;
            LogFirstFrame();
        }
    }
    ++framesRun_;
    if (world_->application().quitRequested) {
        Quit();
    }
    return !quit_;
}

void SdlDriver::Run() {
    // Paced even with vertical sync on: a display without it (a virtual one) would otherwise
    // run as fast as it can, and with it the wait is short or none.
    while (Step()) {
        pacer_.EndFrame();
    }
}

void SdlDriver::PaintFrame(const DrawList& list) {
    const RepaintGate::Surroundings surroundings{outputWidth_, outputHeight_,
                                                 painter_->background(), textures_->version()};
    if (!gate_.NeedsPaint(list, surroundings)) {
        return;
    }
    changedParts_.reset();
    std::vector<PixelRect> bounds;
    if (presentsParts_) {
        bounds = painter_->Bounds(list);
        changedParts_ = gate_.ChangedParts(bounds);
    }
    // The window keeps its pixels between frames, so the parts that changed are all that need
    // painting.
    if (!changedParts_ || !painter_->PaintParts(list, bounds, *changedParts_)) {
        painter_->Paint(list);
        changedParts_.reset();
    }
    paintedThisFrame_ = true;
    // Art drawn scaled is drawn again once its exact-size copy exists.
    gate_.Spoil(painter_->unsettled());
}

void SdlDriver::Present() {
    if (changedParts_) {
        SDL_RenderFlush(renderer_);
        std::vector<SDL_Rect> parts;
        parts.reserve(changedParts_->size());
        for (const PixelRect& part : *changedParts_) {
            parts.push_back(ToSdlRect(part));
        }
        if (parts.empty() || SDL_UpdateWindowSurfaceRects(window_, parts.data(),
                                                          static_cast<int>(parts.size())) == 0) {
            return;
        }
        // Whole frames from now on.
        presentsParts_ = false;
        Log::Warning(std::string{"SdlDriver::Present : cannot present a part of the window: "} +
                     SDL_GetError());
    }
    SDL_RenderPresent(renderer_);
}

void SdlDriver::ApplyVSync() {
    const int wanted = world_->application().vSyncCount > 0 ? 1 : 0;
    if (window_ && wanted != appliedVSync_) {
        SDL_RenderSetVSync(renderer_, wanted);
        appliedVSync_ = wanted;
    }
}

void SdlDriver::SyncScreenSize() {
    SDL_GetRendererOutputSize(renderer_, &outputWidth_, &outputHeight_);
    world_->Service<Screen>().SetSize(outputWidth_, outputHeight_);
}

Vector2 SdlDriver::WindowScale() const {
    if (!window_) {
        return {1, 1};
    }
    int windowWidth = 1;
    int windowHeight = 1;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    return {static_cast<float>(outputWidth_) / static_cast<float>(std::max(windowWidth, 1)),
            static_cast<float>(outputHeight_) / static_cast<float>(std::max(windowHeight, 1))};
}

void SdlDriver::PostKey(Key key, bool down) {
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = SdlKeyOf(key);
    event.key.keysym.scancode = SDL_GetScancodeFromKey(event.key.keysym.sym);
    SDL_PushEvent(&event);
}

Vector2 SdlDriver::ToScreen(float x, float y) const {
    const Vector2 scale = WindowScale();
    return {x * scale.x, static_cast<float>(outputHeight_) - y * scale.y};
}

void SdlDriver::PostPointer(PointerPhase phase, Vector2 screenPoint) {
    const Vector2 scale = WindowScale();
    const auto x = static_cast<Sint32>(screenPoint.x / scale.x);
    const auto y =
        static_cast<Sint32>((static_cast<float>(outputHeight_) - screenPoint.y) / scale.y);
    SDL_Event event{};
    if (phase == PointerPhase::Moved) {
        event.type = SDL_MOUSEMOTION;
        event.motion.x = x;
        event.motion.y = y;
    } else {
        event.type = phase == PointerPhase::Down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = phase == PointerPhase::Down ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = x;
        event.button.y = y;
    }
    SDL_PushEvent(&event);
}

void SdlDriver::HandleEvent(const SDL_Event& event) {
    Input& input = world_->Service<Input>();
    switch (event.type) {
        case SDL_QUIT:
            // Also SIGINT and SIGTERM: SDL's own handlers turn them into this event, taken at the
            // next frame, so the game closes as it does when the window is closed.
            Quit();
            break;
        case SDL_WINDOWEVENT:
            if (SpoilsShownFrame(event.window)) {
                gate_.Invalidate();
            }
            HandleWindowEvent(event.window);
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            gate_.Invalidate();
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches also arrive as mouse events; they are taken as touches below.
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                input.InjectPointer(
                    event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                    ToScreen(static_cast<float>(event.button.x),
                             static_cast<float>(event.button.y)));
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                input.InjectPointer(PointerPhase::Moved,
                                    ToScreen(static_cast<float>(event.motion.x),
                                             static_cast<float>(event.motion.y)));
            }
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) {
                break;
            }
            const PointerPhase phase = event.type == SDL_FINGERDOWN ? PointerPhase::Down
                                       : event.type == SDL_FINGERUP ? PointerPhase::Up
                                                                    : PointerPhase::Moved;
            // Finger positions are fractions of the window.
            const Vector2 position{event.tfinger.x * static_cast<float>(outputWidth_),
                                   (1 - event.tfinger.y) * static_cast<float>(outputHeight_)};
            input.InjectPointer(phase, position, event.tfinger.fingerId);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.repeat) {
                break;
            }
            if (const std::optional<Key> key = KeyOfSdl(event.key.keysym.sym)) {
                input.InjectKey(*key, event.type == SDL_KEYDOWN);
            } else if (event.key.keysym.sym == SDLK_F11 && event.type == SDL_KEYDOWN) {
                SetFullscreen(!fullscreen_);
            }
            break;
        default:
            break;
    }
}

void SdlDriver::HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        // The window manager's frame comes with the window shown, framed and placed.
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_MOVED:
            FitToFrame();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised_ = true;
            SetPaused(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            SetPaused(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            minimised_ = false;
            SetPaused(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (!minimised_) {
                SetPaused(false);
            }
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            FitToFrame();
            SyncScreenSize();
            break;
        case SDL_WINDOWEVENT_CLOSE:
            Quit();
            break;
        default:
            break;
    }
}

void SdlDriver::FitToFrame() {
    WindowFrame frame;
    if (!window_ || !framedFit_ || fullscreen_ ||
        SDL_GetWindowBordersSize(window_, &frame.top, &frame.left, &frame.bottom, &frame.right) !=
            0) {
        return;
    }
    if (const std::optional<DesktopRect> place = framedFit_->FrameReported(frame)) {
        SDL_SetWindowSize(window_, place->width, place->height);
        SDL_SetWindowPosition(window_, place->x, place->y);
    }
}

void SdlDriver::SetFullscreen(bool full) {
    if (!window_ || full == fullscreen_) {
        return;
    }
    if (framedFit_ && framedFit_->framed()) {
        // The window manager covers the display with the window and puts it back as it was.
        if (SDL_SetWindowFullscreen(window_, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
            Log::Warning(std::string{"SdlDriver::SetFullscreen : "} + SDL_GetError());
            return;
        }
    } else if (full) {
        SDL_Rect display{};
        if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &display) != 0) {
            Log::Warning(std::string{"SdlDriver::SetFullscreen : no display bounds: "} +
                         SDL_GetError());
            return;
        }
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowPosition(window_, display.x, display.y);
        SDL_SetWindowSize(window_, display.w, display.h);
    } else {
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
    fullscreen_ = full;
    // The size events follow; the renderer's output already has the new size. (Opening, the
    // world is not made yet and takes the size when it is.)
    if (world_) {
        SyncScreenSize();
    }
    gate_.Invalidate();
}

void SdlDriver::SetPaused(bool paused) {
    if (paused != paused_) {
        paused_ = paused;
        world_->HoldPause(World::PauseHolder::Platform, paused);
    }
}

void SdlDriver::Quit() {
    if (!quit_) {
        quit_ = true;
        world_->NotifyApplicationQuit();
    }
}

PixelImage SdlDriver::Capture(const DrawList& list) {
    painter_->Paint(list);
    // The target now holds this list, which the next frame must not take for the shown one.
    gate_.Invalidate();
    return Pixels();
}

PixelImage SdlDriver::Pixels() {
    PixelImage image{outputWidth_, outputHeight_};
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.data(),
                             outputWidth_ * 4) != 0) {
        Log::Error(std::string{"SdlDriver::Pixels : cannot read the pixels: "} + SDL_GetError());
    }
    return image;
}

std::optional<PixelImage> SdlDriver::Capture() {
    return Capture(world_->Service<FrameRenderer>().lastFrame());
}

bool SdlDriver::SaveScreenshot(const std::filesystem::path& file) {
    return SavePng(Capture(world_->Service<FrameRenderer>().lastFrame()), file);
}

}  // namespace pawpair::engine
