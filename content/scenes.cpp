#include "content/scenes.h"

namespace pawpair::content {

void RegisterScenes() {
    // The game's scenes and frames register here as their builders are written.
}

}  // namespace pawpair::content
