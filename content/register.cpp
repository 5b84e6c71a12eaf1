/*
 * Gives a world its sorting layers, art and save-failure popup, and between them calls the
 * registrations that take no world: sounds, tiles, pets and the several kinds of frame, with the
 * scenes last, once the templates have had their turn.
 */
#include "content/register.h"

#include "content/frames.h"
#include "content/game_art.h"
#include "content/game_scenes.h"
#include "content/game_sorting_layers.h"
#include "content/pet_templates.h"
#include "content/popup_frames.h"
#include "content/sounds.h"
#include "content/tiles.h"
#include "content/tutorial_frames.h"
#include "content/ui_kit.h"
#include "content/wheel_frames.h"
#include "game/presentation/popups/save_failure_popup.h"

namespace pawpair::content {

engine::Color ScreenBackground() {
    return ui::palette::kMint;
}

void Register(engine::World& world) {
    RegisterSortingLayers(world);
    RegisterArt(world);
    RegisterSounds();
    RegisterTiles();
    RegisterPets();
    RegisterFrames();
    RegisterPopups();
    RegisterTutorialFrames();
    RegisterWheelFrames();
    InstallSaveFailurePopup(world);
    RegisterScenes();
}

}  // namespace pawpair::content
