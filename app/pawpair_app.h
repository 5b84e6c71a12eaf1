#pragma once

#include <ostream>
#include <span>
#include <string_view>

#include "app/game_probe.h"
#include "game/common/scene_names.h"

namespace pawpair::app {

inline constexpr int kExitOk = 0;
// The game could not start (no store, no screen, no first scene); it said why on `err`.
inline constexpr int kExitCannotStart = 1;
// A bad command line or a bad script line.
inline constexpr int kExitUsage = 2;

// The scene the game starts in; it decides where the player goes from there.
inline constexpr std::string_view kFirstScene = kHomeScene;

// The whole program for the arguments after its name: starts the run's services and content, the
// scene switcher and the audio controller, loads the first scene and plays until the player quits,
// or plays the script given. A dump goes to `out`; usage and failures go to `err`. Returns the
// exit code.
int RunPawpair(std::span<const std::string_view> args, const GameProbe& probe, std::ostream& out,
               std::ostream& err);

}  // namespace pawpair::app
