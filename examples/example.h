#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/backend/sdl/sdl_driver.h"
#include "engine/core/math.h"

namespace pawpair::examples {

// What a screenshot run does with the pointer in a given frame, in engine screen pixels (from the
// bottom-left corner). The runner posts it as SDL mouse events, so it takes the window's road.
struct ScriptedPointer {
    enum class Action { Press, Release, Click };
    Action action;
    engine::Vector2 position;
};

struct Example {
    std::string name;
    std::string summary;
    // Builds the example's scene in the driver's world, after the shared art is made.
    std::function<void(engine::SdlDriver&)> build;
    // The pointer actions of frame `frame` (counted from 1) in a screenshot run; none by default.
    std::function<std::vector<ScriptedPointer>(engine::World&, int frame)> script;
};

// Every example, in the order --list shows them.
const std::vector<Example>& AllExamples();
const Example* FindExample(const std::string& name);

Example BoardExample();
Example DialogExample();
Example ParticlesExample();
Example TweensExample();
Example TextExample();

}  // namespace pawpair::examples
