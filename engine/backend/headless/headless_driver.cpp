/*
 * Steps its world by a fixed frame time whenever the caller asks, without waiting for a clock. The
 * run methods all go through Step, which turns the application's quit request into Quit after the
 * frame completes; from then on no frame runs. Posted pointers and keys go straight to the world's
 * Input service.
 */
#include "engine/backend/headless/headless_driver.h"

#include <cmath>

#include "engine/camera/screen.h"
#include "engine/core/log.h"

namespace pawpair::engine {

HeadlessDriver::HeadlessDriver(float frameSeconds) : frameSeconds_{frameSeconds} {}

bool HeadlessDriver::Step() {
    if (quit_) {
        return false;
    }
    world_.Step(frameSeconds_);
    if (world_.application().quitRequested) {
        Quit();
    }
    return !quit_;
}

void HeadlessDriver::Run() {
    while (Step()) {
    }
}

int HeadlessDriver::RunFrames(int frames) {
    int ran = 0;
    while (ran < frames && !quit_) {
        Step();
        // The frame that quits is counted too, since it did run.
        ++ran;
    }
    return ran;
}

int HeadlessDriver::RunSeconds(double seconds) {
    // Rounds because 1/60 is inexact as a float: 0.25 s divides to just under 15, which truncation
    // would turn into 14 frames.
    return RunFrames(static_cast<int>(std::lround(seconds / frameSeconds_)));
}

void HeadlessDriver::Pause() {
    world_.HoldPause(World::PauseHolder::Platform, true);
}

void HeadlessDriver::Resume() {
    world_.HoldPause(World::PauseHolder::Platform, false);
}

void HeadlessDriver::Quit() {
    if (!quit_) {
        // Set before notifying, so a Quit called from within the notification does not notify
        // again.
        quit_ = true;
        world_.NotifyApplicationQuit();
    }
}

void HeadlessDriver::PostPointer(PointerPhase phase, Vector2 screenPoint) {
    // A device reports whole pixels counted from its top-left corner; the window backend gets the
    // same point back, so a script lands on the same pixel in both.
    const auto height = static_cast<float>(world_.Service<Screen>().height());
    const float x = std::trunc(screenPoint.x);
    // On a 960-pixel-high screen, y = 100.7 is 859.3 from the top, cut to 859, giving 101.
    const float y = height - std::trunc(height - screenPoint.y);
    world_.Service<Input>().InjectPointer(phase, {x, y});
}

void HeadlessDriver::PostKey(Key key, bool down) {
    world_.Service<Input>().InjectKey(key, down);
}

bool HeadlessDriver::SaveScreenshot(const std::filesystem::path& file) {
    Log::Error("HeadlessDriver : draws nothing, so there is no screenshot for " + file.string());
    return false;
}

}  // namespace pawpair::engine
