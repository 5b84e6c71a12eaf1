#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/world.h"
#include "engine/render/color.h"

namespace pawpair::examples {

// What a screenshot run does with the pointer in a given frame, in engine screen pixels (from the
// bottom-left corner). The runner posts it through the backend, as a person's mouse would.
struct ScriptedPointer {
    enum class Action { Press, Release, Click };
    Action action;
    engine::Vector2 position;
};

struct Example {
    std::string name;
    std::string summary;
    // Behind everything the example draws.
    engine::Color background;
    // Builds the example's scene, after the content is registered.
    std::function<void(engine::World&)> build;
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
Example WheelsExample();

}  // namespace pawpair::examples
