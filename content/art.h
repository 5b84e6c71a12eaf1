#pragma once

#include <string>
#include <string_view>

namespace pawpair::engine {
class World;
}

namespace pawpair::content {

// Tile kinds that have an animal: kind 0 is an empty cell and never shown, kinds 1 to 31 are 31
// different animals.
inline constexpr int kAnimalKinds = 32;

// "Animals/<kind>" for the kind clamped into [0, kAnimalKinds - 1].
std::string AnimalSprite(int kind);
// "Icons/<name>".
std::string IconSprite(std::string_view name);

// The generated art, registered with its sizes in the world's TextureRegistry, and drawn when the
// backend paints:
// - white shapes that a colour tints: "Shapes/TileBase", "Shapes/Panel", "Shapes/Button",
//   "Shapes/Circle", "Shapes/Bar", "Shapes/Shadow", "Shapes/Glow", and the selected tile's
//   "Shapes/TileHalo" and "Shapes/TileOutline", which fit over "Shapes/TileBase";
// - the emoji sheet "Emoji": the animals "Animals/0" to "Animals/31" and the icons
//   "Icons/hint", "Icons/shuffle", "Icons/undo", "Icons/time", "Icons/coin", "Icons/star",
//   "Icons/heart", "Icons/home", "Icons/sparkles", "Icons/gift", "Icons/trophy", "Icons/paw".
void RegisterArt(engine::World& world);

}  // namespace pawpair::content
