/*
 * Hands the SortingLayers service its layer names in drawing order; renderers pick one by name.
 */
#include "content/game_sorting_layers.h"

#include "engine/core/world.h"
#include "engine/render/sorting_layers.h"

namespace pawpair::content {

void RegisterSortingLayers(engine::World& world) {
    world.Service<engine::SortingLayers>().Define({"Background", "Default", "Foreground"});
}

}  // namespace pawpair::content
