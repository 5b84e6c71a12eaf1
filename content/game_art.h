#pragma once

#include <string>
#include <string_view>

#include "engine/backend/art.h"

namespace pawpair::engine {
class World;
}

namespace pawpair::content {

// Tile kinds that have an animal: kind 0 is an empty cell and never shown, kinds 1 to 31 are 31
// different animals.
inline constexpr int kAnimalKinds = 32;

// "Animals/<kind>" for the kind clamped into [0, kAnimalKinds - 1]: a mixed set of animals that
// the examples show.
std::string AnimalSprite(int kind);

// The tile sets of the themes, in the catalogue's order: "Faces" (animal faces), "Mammals" (whole
// land animals), "Water" (sea and river life) and "Wings" (birds and insects). Each has 31
// animals that the emoji font draws, at least 24 of them in no other set; the sprite of kind k is
// "<set>/<k>" and the board's model of it "Models/<set>/<k>".
inline constexpr const char* kTileSets[] = {"Faces", "Mammals", "Water", "Wings"};
// "<set>/<kind>" for the kind clamped into [0, kAnimalKinds - 1].
std::string TileSprite(std::string_view set, int kind);
// The emoji that a sprite of the animals or of the tile sets shows; empty for any other name.
std::string_view EmojiOf(std::string_view sprite);
// "Pets/<id>": the emoji of that pet of the catalogue.
std::string PetSprite(std::string_view id);
// "Icons/<name>".
std::string IconSprite(std::string_view name);

// The board's tile, "Shapes/TileBase": a raised white face over a darker rim, so that tiles read
// as small blocks; 128 x 138 pixels (the face 128 square, the rim 10 below it) times `scale`.
engine::ShapeArt TileBaseArt(float scale = 1);

// The generated art, registered with its sizes in the world's TextureRegistry, and drawn when the
// backend paints:
// - white shapes that a colour tints: "Shapes/TileBase", "Shapes/Panel", "Shapes/Button",
//   "Shapes/Circle", "Shapes/Bar", "Shapes/Shadow", "Shapes/Glow", and the selected tile's
//   "Shapes/TileHalo" and "Shapes/TileOutline", which fit over "Shapes/TileBase";
// - emoji sheets, each drawn when first shown: "Emoji/Animals" with "Animals/0" to "Animals/31",
//   one "Emoji/<set>" for each tile set with "<set>/0" to "<set>/31", and "Emoji" with the icons
//   "Icons/hint", "Icons/shuffle", "Icons/undo", "Icons/time", "Icons/coin", "Icons/star",
//   "Icons/heart", "Icons/home", "Icons/sparkles", "Icons/gift", "Icons/trophy", "Icons/paw",
//   "Icons/tick", ...; and "Emoji/Pets" with "Pets/<id>" for every pet of the catalogue.
void RegisterArt(engine::World& world);

}  // namespace pawpair::content
