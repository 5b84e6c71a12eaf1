#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/backend/backend.h"
#include "engine/sdk/ads/sdk_clock.h"

namespace pawpair {

// The program's world drawn offscreen at 540 x 960 by the software renderer, as the program shows
// it, on a data directory of its own that goes with it. A frame is the world's step (input,
// updates, tweens, the draw list) and painting it.
struct OffscreenScreen {
    std::filesystem::path dataDir;
    engine::FrameSdkClock clock;
    std::unique_ptr<engine::Backend> backend;

    ~OffscreenScreen();

    // Opens the world with the program's services and content, lets `profile` store what the
    // player has chosen so far, then loads the home screen; none when something failed.
    static std::unique_ptr<OffscreenScreen> Start(const std::string& name,
                                                  const std::function<void()>& profile);
    void Step(int frames);
    // One frame, stepped and painted.
    void Frame();
    // The items of the last frame's draw list.
    double Items();
};

}  // namespace pawpair
