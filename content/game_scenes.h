#pragma once

namespace pawpair::content {

// Registers the scene builders (engine::Scenes) and the frame templates of the game. Scenes and
// templates belong to the run, not to a world.
void RegisterScenes();

}  // namespace pawpair::content
