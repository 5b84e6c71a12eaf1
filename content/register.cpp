#include "content/register.h"

#include "content/art.h"
#include "content/scenes.h"
#include "content/sorting_layers.h"
#include "content/sounds.h"

namespace pawpair::content {

void Register(engine::World& world) {
    RegisterSortingLayers(world);
    RegisterArt(world);
    RegisterSounds();
    RegisterScenes();
}

}  // namespace pawpair::content
