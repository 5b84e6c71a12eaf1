#pragma once

#include <SDL2/SDL_keycode.h>

#include <optional>

#include "engine/input/input.h"

namespace pawpair::engine {

// The engine's key for an SDL key code (the key that types it in the keyboard's layout), or none
// for a key the game does not read. The keypad's Enter is Return, either Ctrl key is Control.
std::optional<Key> KeyOfSdl(SDL_Keycode code);
// The SDL key code that stands for `key` (the left one of the two Ctrl keys).
SDL_Keycode SdlKeyOf(Key key);

}  // namespace pawpair::engine
