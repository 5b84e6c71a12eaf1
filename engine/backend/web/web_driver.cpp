/*
 * Drives a World from browser callbacks. Open sets up the WebGL2 context, the painter and the
 * canvas size, then registers the page's listeners with the driver's address, so the driver must
 * outlive them. Each browser frame goes through Frame to Step, which refits the canvas, measures
 * the time and steps the world; the frame's draw list reaches the painter through the presenter.
 * Mouse and touch events meet in OnPointer, which turns CSS coordinates into screen pixels for
 * Input. Once quit_ is set, Step returns false and the frame callback is cancelled.
 */
#include "engine/backend/web/web_driver.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/camera/screen.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/frame_renderer.h"

namespace pawpair::engine {
namespace {

// A frame longer than this (a tab come back, a debugger) counts as this long.
constexpr double kLongestFrameSeconds = 0.1;
constexpr double kFirstFrameSeconds = 1.0 / 60.0;

// Moves pass the button test too: the DOM reports button 0 for a mousemove, and OnPointer drops
// those made with nothing pressed.
EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* event, void* driver) {
    if (event->button != 0) {
        return EM_FALSE;
    }
    const PointerPhase phase = type == EMSCRIPTEN_EVENT_MOUSEDOWN ? PointerPhase::Down
                               : type == EMSCRIPTEN_EVENT_MOUSEUP ? PointerPhase::Up
                                                                  : PointerPhase::Moved;
    static_cast<WebDriver*>(driver)->OnPointer(phase, event->targetX, event->targetY);
    return EM_TRUE;
}

// The first finger only: a second one is a palm or a pinch, which the game does not use.
EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* event, void* driver) {
    if (event->numTouches < 1) {
        return EM_FALSE;
    }
    const EmscriptenTouchPoint& first = event->touches[0];
    const PointerPhase phase = type == EMSCRIPTEN_EVENT_TOUCHSTART  ? PointerPhase::Down
                               : type == EMSCRIPTEN_EVENT_TOUCHMOVE ? PointerPhase::Moved
                                                                    : PointerPhase::Up;
    // The event also lists fingers that did not change, so a second finger lifting while the first
    // stays down must not release the pointer.
    if (phase != PointerPhase::Moved && first.isChanged == EM_FALSE) {
        return EM_FALSE;
    }
    static_cast<WebDriver*>(driver)->OnPointer(phase, first.targetX, first.targetY);
    // Taken, so that the browser neither scrolls nor sends the same tap again as a mouse click.
    return EM_TRUE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* driver) {
    auto* web = static_cast<WebDriver*>(driver);
    event->hidden != EM_FALSE ? web->Pause() : web->Resume();
    return EM_FALSE;
}

const char* OnPageClosing(int, const void*, void* driver) {
    static_cast<WebDriver*>(driver)->Quit();
    return nullptr;  // no question to the player
}

void Frame(void* driver) {
    if (!static_cast<WebDriver*>(driver)->Step()) {
        emscripten_cancel_main_loop();
    }
}

}  // namespace

WebDriver::WebDriver(const char* canvas) : canvas_{canvas} {}

std::unique_ptr<WebDriver> WebDriver::Open(const char* canvas) {
    std::unique_ptr<WebDriver> driver{new WebDriver{canvas}};
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.alpha = EM_FALSE;
    driver->context_ = emscripten_webgl_create_context(canvas, &attributes);
    if (driver->context_ <= 0) {
        Log::Error(std::string{"WebDriver : no WebGL2 on the canvas "} + canvas);
        return nullptr;
    }
    // The painter's constructor issues GL calls at once, so the context has to be current first.
    emscripten_webgl_make_context_current(driver->context_);
    driver->painter_ = std::make_unique<WebGlPainter>();
    driver->FitCanvas();

    void* self = driver.get();
    emscripten_set_mousedown_callback(canvas, self, EM_TRUE, OnMouse);
    emscripten_set_mousemove_callback(canvas, self, EM_TRUE, OnMouse);
    emscripten_set_mouseup_callback(canvas, self, EM_TRUE, OnMouse);
    emscripten_set_touchstart_callback(canvas, self, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(canvas, self, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(canvas, self, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(canvas, self, EM_TRUE, OnTouch);
    emscripten_set_visibilitychange_callback(self, EM_TRUE, OnVisibility);
    emscripten_set_beforeunload_callback(self, OnPageClosing);

    // The presenter holds a bare pointer: painter_ stays the owner, and no frame may be presented
    // after it is reset.
    driver->world_.Service<FrameRenderer>().SetPresenter(
        [painter = driver->painter_.get()](const DrawList& list) { painter->Paint(list); });
    return driver;
}

// Listeners go first, as they hold this driver's address; the painter goes before the context,
// because its destructor deletes GL objects. When Open fails, painter_ is null and context_ is not
// positive, so neither has anything to release.
WebDriver::~WebDriver() {
    emscripten_html5_remove_all_event_listeners();
    painter_.reset();
    if (context_ > 0) {
        emscripten_webgl_destroy_context(context_);
    }
}

void WebDriver::FitCanvas() {
    double cssWidth = 0;
    double cssHeight = 0;
    emscripten_get_element_css_size(canvas_, &cssWidth, &cssHeight);
    pixelRatio_ = emscripten_get_device_pixel_ratio();
    const auto width = static_cast<int>(std::lround(cssWidth * pixelRatio_));
    const auto height = static_cast<int>(std::lround(cssHeight * pixelRatio_));
    Screen& screen = world_.Service<Screen>();
    // A canvas with no laid-out size keeps the last good one, and an unchanged size is skipped
    // because setting a canvas's size clears it. For example, 360 by 640 CSS pixels at a ratio of
    // 1.5 give 540 by 960.
    if (width > 0 && height > 0 && (width != screen.width() || height != screen.height())) {
        emscripten_set_canvas_element_size(canvas_, width, height);
        screen.SetSize(width, height);
    }
}

bool WebDriver::Step() {
    if (quit_) {
        return false;
    }
    FitCanvas();
    const double now = emscripten_get_now();
    // Milliseconds become seconds: a gap of 16 ms gives 0.016, and one of 5000 ms is cut to 0.1.
    // With no earlier frame, at the start or after Resume, a sixtieth of a second is used.
    const double seconds = lastFrame_ ? std::min((now - *lastFrame_) / 1000, kLongestFrameSeconds)
                                      : kFirstFrameSeconds;
    lastFrame_ = now;
    world_.Step(static_cast<float>(seconds));
    if (world_.application().quitRequested) {
        Quit();
    }
    return !quit_;
}

void WebDriver::Run() {
    // The browser's frame callback, at the display's rate. Never returns: the call stack is left
    // as it is, its objects alive, and the page goes on from the callback.
    emscripten_set_main_loop_arg(Frame, this, 0, EM_TRUE);
}

void WebDriver::Pause() {
    world_.HoldPause(World::PauseHolder::Platform, true);
}

void WebDriver::Resume() {
    world_.HoldPause(World::PauseHolder::Platform, false);
    // The time the tab was away is not a frame.
    lastFrame_.reset();
}

void WebDriver::Quit() {
    // The flag is set before the notice, so a page closing after the game has quit, or a Quit from
    // inside the notice, does not notify twice.
    if (!quit_) {
        quit_ = true;
        world_.NotifyApplicationQuit();
    }
}

void WebDriver::OnPointer(PointerPhase phase, double cssX, double cssY) {
    if (phase == PointerPhase::Moved && !pressed_) {
        return;
    }
    pressed_ = phase != PointerPhase::Up;
    const auto height = static_cast<double>(world_.Service<Screen>().height());
    // CSS y runs down and the screen's y runs up, so y is flipped after scaling: at a ratio of 2
    // on a screen 1920 high, CSS (50.4, 100.3) becomes (100, 1720).
    PostPointer(phase, {static_cast<float>(std::trunc(cssX * pixelRatio_)),
                        static_cast<float>(height - std::trunc(cssY * pixelRatio_))});
}

void WebDriver::PostPointer(PointerPhase phase, Vector2 screenPoint) {
    world_.Service<Input>().InjectPointer(phase, screenPoint);
}

void WebDriver::PostKey(Key key, bool down) {
    world_.Service<Input>().InjectKey(key, down);
}

bool WebDriver::SaveScreenshot(const std::filesystem::path& file) {
    Log::Error("WebDriver : a page writes no screenshot files, so none for " + file.string());
    return false;
}

}  // namespace pawpair::engine
