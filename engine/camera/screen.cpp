#include "engine/camera/screen.h"

#include <algorithm>

#include "engine/core/world.h"

namespace pawpair::engine {

Screen& Screen::Current() {
    return World::Current().Service<Screen>();
}

void Screen::SetSize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
}

}  // namespace pawpair::engine
