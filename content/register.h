#pragma once

#include "engine/render/color.h"

namespace pawpair::engine {
class World;
}

namespace pawpair::content {

// Everything content provides, for any backend: the sorting layers and the art of `world`, the
// run's sounds, scenes and frame templates, and the popup that tells the player when progress
// cannot be saved. Call it once the backend has made the world, so
// that a backend that draws paints the art.
void Register(engine::World& world);

// The colour a backend clears the screen to: the home screen's mint sky behind its island, which
// costs a window nothing to paint. Scenes that want another cover it.
engine::Color ScreenBackground();

}  // namespace pawpair::content
