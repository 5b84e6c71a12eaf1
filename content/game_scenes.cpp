/*
 * Ties the name of each screen to the function that builds it, so this has to run before a scene
 * is loaded by name.
 */
#include "content/game_scenes.h"

#include "content/home_scene_builder.h"
#include "content/time_mode_scene_builder.h"
#include "engine/scene/scenes.h"
#include "game/meta/home/home_scene.h"

namespace pawpair::content {

void RegisterScenes() {
    engine::Scenes::Register(kHomeScene, BuildHomeScene);
    engine::Scenes::Register(kTimeModeScene, BuildTimeModeScene);
    engine::Scenes::Register(kTutorialScene, BuildTutorialScene);
}

}  // namespace pawpair::content
