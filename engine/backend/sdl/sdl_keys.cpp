/*
 * Translates between SDL key codes and engine keys through one table scanned from the top, so a
 * new row serves both directions.
 */
#include "engine/backend/sdl/sdl_keys.h"

#include <utility>

namespace pawpair::engine {
namespace {

// The first code of a key is the one that stands for it.
constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Escape}, {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},   {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},     {SDLK_SPACE, Key::Space},
    {SDLK_RETURN, Key::Return}, {SDLK_KP_ENTER, Key::Return},
    {SDLK_TAB, Key::Tab},       {SDLK_h, Key::H},
    {SDLK_s, Key::S},           {SDLK_u, Key::U},
    {SDLK_z, Key::Z},           {SDLK_t, Key::T},
    {SDLK_p, Key::P},           {SDLK_LCTRL, Key::Control},
    {SDLK_RCTRL, Key::Control},
};

}  // namespace

// Each code has a single row, so row order does not affect this direction.
std::optional<Key> KeyOfSdl(SDL_Keycode code) {
    for (const auto& [sdl, key] : kKeys) {
        if (sdl == code) {
            return key;
        }
    }
    return std::nullopt;
}

SDL_Keycode SdlKeyOf(Key key) {
    for (const auto& [sdl, known] : kKeys) {
        // Several rows may share a key and the first wins: Key::Return gives SDLK_RETURN, not
        // SDLK_KP_ENTER, so reordering rows can change the result.
        if (known == key) {
            return sdl;
        }
    }
    return SDLK_UNKNOWN;
}

}  // namespace pawpair::engine
