#pragma once

#include "engine/core/game_object.h"
#include "game/common/scene_names.h"

namespace pawpair::content {

// Fills the time mode's scene under its root "TimeModeScene": the controller and its manager, the
// board root with everything the board view draws with, the main camera with its fitter and
// background, the pair and touch effects' particle systems, the heads-up display in the strips
// above and below the board, and the frame stack over everything.
void BuildTimeModeScene(engine::GameObject& root);

inline constexpr const char* kTutorialScene = "Tutorial";

// The guided tutorial game's scene under its root "Tutorial": the same game screen with its own
// TimeModeScene controller, the step counter where the countdown stands and no boosters.
void BuildTutorialScene(engine::GameObject& root);

}  // namespace pawpair::content
