#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "game/framework/resources/sprite.h"

namespace pawpair::framework::SpriteAssets {

// Sprites are read from the content folder's data/ by resource path: a single sprite is the image
// <path>.png; a sprite sheet is the image <path>.png with <path>.json beside it listing its frames:
//   {"sprites": [{"name": "star", "x": 0, "y": 0, "width": 64, "height": 64}, ...]}

// The sprite of the image at `path`, named after the file; null when there is no such image.
std::shared_ptr<const Sprite> LoadSprite(std::string_view path);

// Every frame of the sheet at `path`, in listed order; empty when there is no such sheet, and
// also, with an error line, when its list cannot be read.
std::vector<std::shared_ptr<const Sprite>> LoadSheet(std::string_view path);

}  // namespace pawpair::framework::SpriteAssets
