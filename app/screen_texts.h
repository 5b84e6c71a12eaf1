#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/rect_transform.h"

namespace pawpair::engine {
class World;
}

namespace pawpair::framework {
class MonoFrame;
}

namespace pawpair::app {

struct ScreenText {
    std::string text;
    // Where its string is drawn (the lines' extent placed in the label by its alignment, which
    // may run past the label), in engine pixels from the bottom-left corner, as it stands before
    // its turn about its centre.
    engine::Rect rect;
    // Degrees the string is turned clockwise on the screen; 0 upright.
    float turn;
    // The top-most open frame it is drawn over, its dim background below it; null for what
    // lies under every frame.
    const framework::MonoFrame* frame;
};

// Every text label drawn now with a string and some opacity, back to front as it is drawn.
std::vector<ScreenText> VisibleTexts(engine::World& world);

// The top frame's panel, and the ribbon across its top, in engine pixels; none without an open
// frame or a frame without that part.
std::optional<engine::Rect> TopFramePanel();
std::optional<engine::Rect> TopFrameRibbon();

}  // namespace pawpair::app
