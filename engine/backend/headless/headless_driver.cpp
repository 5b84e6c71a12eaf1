#include "engine/backend/headless/headless_driver.h"

#include <cmath>

namespace pawpair::engine {

HeadlessDriver::HeadlessDriver(float frameSeconds) : frameSeconds_{frameSeconds} {}

void HeadlessDriver::Step() {
    if (quit_) {
        return;
    }
    world_.Step(frameSeconds_);
    if (world_.application().quitRequested) {
        Quit();
    }
}

int HeadlessDriver::RunFrames(int frames) {
    int ran = 0;
    while (ran < frames && !quit_) {
        Step();
        ++ran;
    }
    return ran;
}

int HeadlessDriver::RunSeconds(double seconds) {
    return RunFrames(static_cast<int>(std::lround(seconds / frameSeconds_)));
}

void HeadlessDriver::Pause() {
    world_.NotifyApplicationPause(true);
}

void HeadlessDriver::Resume() {
    world_.NotifyApplicationPause(false);
}

void HeadlessDriver::Quit() {
    if (!quit_) {
        quit_ = true;
        world_.NotifyApplicationQuit();
    }
}

}  // namespace pawpair::engine
