/*
 * Gives static access to the application state of the current world. Nothing is cached, so a call
 * made while another world is current reads or changes that world's state.
 */
#include "engine/core/application.h"

#include "engine/core/world.h"

namespace pawpair::engine {
namespace {

ApplicationState& State() {
    return World::Current().application();
}

}  // namespace

const std::string& Application::version() {
    return State().version;
}
const std::string& Application::identifier() {
    return State().identifier;
}
int Application::targetFrameRate() {
    return State().targetFrameRate;
}
void Application::SetTargetFrameRate(int framesPerSecond) {
    State().targetFrameRate = framesPerSecond;
}
int Application::vSyncCount() {
    return State().vSyncCount;
}
void Application::SetVSyncCount(int count) {
    State().vSyncCount = count;
}
bool Application::isPaused() {
    return State().paused;
}
// Sets a flag and returns, so the code after the call still runs.
void Application::Quit() {
    State().quitRequested = true;
}
bool Application::isQuitRequested() {
    return State().quitRequested;
}

}  // namespace pawpair::engine
