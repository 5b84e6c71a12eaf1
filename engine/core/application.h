#pragma once

#include <string>

namespace pawpair::engine {

struct ApplicationState {
    std::string version;
    std::string identifier;
    int targetFrameRate = -1;  // -1: the platform's default
    int vSyncCount = 1;        // 0 off, n: wait for every n-th vertical blank
    bool quitRequested = false;
    bool paused = false;
};

// The running application as game code sees it. Backends read the quit request and deliver pause,
// resume and quit to components through World::HoldPause and NotifyApplicationQuit.
class Application {
  public:
    static const std::string& version();
    static const std::string& identifier();
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static int vSyncCount();
    static void SetVSyncCount(int count);
    static bool isPaused();
    // Asks the backend to stop after the current frame.
    static void Quit();
    static bool isQuitRequested();
};

}  // namespace pawpair::engine
