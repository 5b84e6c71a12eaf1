#pragma once

namespace pawpair::engine {
class World;
}

namespace pawpair::content {

// The world's sorting layers, back to front: "Background", "Default", "Foreground".
void RegisterSortingLayers(engine::World& world);

}  // namespace pawpair::content
