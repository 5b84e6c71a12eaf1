#include "content/game_art.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "engine/backend/art.h"
#include "engine/core/world.h"
#include "game/meta/pets/pet_resource.h"

namespace pawpair::content {

using namespace engine;

namespace {

// Faces, farm, forest, sea and birds. Entry 0 stands for the empty cell: it has art, so that
// every kind has a sprite, but a board never shows it.
const char* const kAnimals[kAnimalKinds] = {
    "🐶", "🐱",    "🐭", "🐹", "🐰", "🦊", "🐻", "🐼",    "🐨",    "🐯",    "🦁",
    "🐮", "🐷",    "🐸", "🐵", "🐔", "🐧",    "🐤", "🦆", "🦉", "🐴",    "🦄",
    "🐝", "🦋", "🐞", "🐢", "🐙", "🦀", "🐠", "🐬",    "🐳",    "🦔",
};

// Entry 0 of each tile set stands for the empty cell, as in the animals above.
struct TileSet {
    const char* name;
    const char* emoji[kAnimalKinds];
};
const TileSet kTileSetEmoji[] = {
    {"Faces", {"🐾",    "🐶",    "🐱",    "🐭", "🐹", "🐰", "🦊", "🐻",    "🐼", "🐨", "🐯",
               "🦁", "🐮",    "🐷",    "🐸", "🐵", "🐴", "🦄", "🐲",    "🐺", "🐗", "🦝",
               "🦓", "🦒", "🫎", "🐙", "🐔", "🐧", "🐤",    "🦉", "🙈", "🐽"}},
    {"Mammals",
     {"🐾",    "🐕",    "🐩",    "🐈",    "🐅",    "🐆",    "🐎",    "🦌", "🦬", "🐄",   "🐖",
      "🐑",    "🐐",    "🐫",    "🦙", "🐘",    "🦣", "🦏", "🦛", "🐀",    "🐇",   "🐿️",
      "🦫", "🦔", "🦇", "🦥", "🦧", "🦨", "🦘", "🦡", "🐒",    "🦍"}},
    {"Water", {"🐾",    "🐳",    "🐧",    "🐬",    "🦭", "🐟",    "🐠",    "🐡",    "🦈", "🐙",   "🐚",
               "🪸", "🪼", "🦀", "🦞", "🦐", "🦑", "🦪", "🐊",    "🐢",    "🐍",   "🌊",
               "🫧", "🦕", "🦖", "🦆", "🦢", "🦩", "🐸",    "🦫", "🪷", "🦦"}},
    {"Wings",
     {"🐾",       "🦃", "🐓",    "🐣",    "🐥",    "🐦",    "🌷", "🦅", "🦤", "🦚", "🦜",
      "🪿",    "🪶", "🪺", "🦋", "🐛",    "🐜",    "🐝", "🪲", "🐞",    "🦗", "🕷️",
      "🕸️", "🦂", "🦟", "🪰", "🪱", "🦇", "🐌", "🥚", "🪹", "🌼"}},
};
static_assert(std::size(kTileSetEmoji) == std::size(kTileSets));

struct Icon {
    const char* name;
    const char* emoji;
};
const Icon kIcons[] = {
    {"hint", "💡"},      {"shuffle", "🔀"}, {"undo", "↩️"}, {"time", "⏰"},     {"coin", "🪙"},
    {"star", "⭐"},      {"heart", "❤"},   {"home", "🏠"},      {"sparkles", "✨"}, {"gift", "🎁"},
    {"trophy", "🏆"},    {"paw", "🐾"},     {"grass", "🌿"},     {"tree", "🌳"},     {"pine", "🌲"},
    {"gear", "⚙️"}, {"share", "📤"},   {"book", "📖"},      {"hand", "👆"},     {"cross", "❌"},
    {"wheel", "🎡"},     {"check", "✅"},   {"pointer", "🔻"},
};

// Noto Color Emoji draws its glyphs at most 136 x 128 pixels; with 4 transparent pixels around
// each and rounded up to multiples of 8, every one fits this cell.
constexpr PixelSize kEmojiCell{144, 136};
// An emoji tile model 136 pixels wide is one world unit at scale 1.
constexpr float kEmojiPixelsPerUnit = 136;

ShapeArt Single(std::string name, ShapeLayer layer) {
    return {std::move(name), {std::move(layer)}, 100};
}

// The selection's pieces, laid over the tile base's own 128 x 138 pixels (face and rim): a halo
// that shows around the tile and a ring along its edge, both white so that a colour tints them.
ShapeArt TileHalo() {
    return Single("Shapes/TileHalo", SoftShadowLayer{.width = 128,
                                                     .height = 138,
                                                     .radius = 30,
                                                     .blur = 24,
                                                     .opacity = 1,
                                                     .color = Color::White()});
}

ShapeArt TileOutline() {
    return Single("Shapes/TileOutline", RoundedRectLayer{.width = 128,
                                                         .height = 138,
                                                         .radius = 26,
                                                         .top = Color::White().WithAlpha(0),
                                                         .bottom = Color::White().WithAlpha(0),
                                                         .borderWidth = 9,
                                                         .border = Color::White()});
}

// The keyboard's cursor on the board: a ring round a whole cell, white so that a colour tints it.
ShapeArt CursorRing() {
    return Single("Shapes/CursorRing", RoundedRectLayer{.width = 144,
                                                        .height = 152,
                                                        .radius = 32,
                                                        .top = Color::White().WithAlpha(0),
                                                        .bottom = Color::White().WithAlpha(0),
                                                        .borderWidth = 14,
                                                        .border = Color::White()});
}

std::vector<ShapeArt> Shapes() {
    return {
        TileBaseArt(),
        TileHalo(),
        TileOutline(),
        CursorRing(),
        // One colour throughout: a backend fills what it covers instead of sampling it.
        Single("Shapes/Plain", RoundedRectLayer{.width = 8, .height = 8}),
        Single("Shapes/Panel",
               RoundedRectLayer{
                   .width = 512, .height = 512, .radius = 56, .bottom = {0.97f, 0.95f, 0.93f, 1}}),
        Single("Shapes/Button", RoundedRectLayer{.width = 320,
                                                 .height = 128,
                                                 .radius = 64,
                                                 .bottom = {0.86f, 0.86f, 0.86f, 1},
                                                 .borderWidth = 4,
                                                 .border = {0.8f, 0.8f, 0.8f, 1}}),
        Single("Shapes/Circle", RoundedRectLayer{.width = 128, .height = 128, .radius = 64}),
        Single("Shapes/Bar", RoundedRectLayer{.width = 256, .height = 32, .radius = 16}),
        Single("Shapes/Shadow",
               SoftShadowLayer{
                   .width = 512, .height = 512, .radius = 56, .blur = 32, .opacity = 0.45f}),
        // A white halo for sparks and bursts: a square's shadow blurred to a round glow.
        Single("Shapes/Glow", SoftShadowLayer{.width = 32,
                                              .height = 32,
                                              .radius = 16,
                                              .blur = 16,
                                              .opacity = 1,
                                              .color = Color::White()}),
    };
}

EmojiSheetArt EmojiSheet(std::string name) {
    return EmojiSheetArt{std::move(name), kEmojiCell, kEmojiPixelsPerUnit, {}};
}

// One sheet for the icons, one for each set of animals and one for the pets of the catalogue,
// each drawn when first shown: a run draws only the tile sets of the themes it reaches.
std::vector<EmojiSheetArt> EmojiSheets() {
    std::vector<EmojiSheetArt> sheets;
    EmojiSheetArt& icons = sheets.emplace_back(EmojiSheet("Emoji"));
    for (const Icon& icon : kIcons) {
        icons.emoji.push_back({IconSprite(icon.name), icon.emoji});
    }
    EmojiSheetArt& animals = sheets.emplace_back(EmojiSheet("Emoji/Animals"));
    for (int kind = 0; kind < kAnimalKinds; ++kind) {
        animals.emoji.push_back({AnimalSprite(kind), kAnimals[kind]});
    }
    for (const TileSet& set : kTileSetEmoji) {
        EmojiSheetArt& tiles = sheets.emplace_back(EmojiSheet("Emoji/" + std::string{set.name}));
        for (int kind = 0; kind < kAnimalKinds; ++kind) {
            tiles.emoji.push_back({TileSprite(set.name, kind), set.emoji[kind]});
        }
    }
    EmojiSheetArt& pets = sheets.emplace_back(EmojiSheet("Emoji/Pets"));
    for (const PetData& pet : PetResource::Instance().petDatas) {
        pets.emoji.push_back({PetSprite(pet.id), pet.emoji});
    }
    return sheets;
}

}  // namespace

ShapeArt TileBaseArt(float scale) {
    const int size = static_cast<int>(std::lround(128 * scale));
    const int rim = static_cast<int>(std::lround(10 * scale));
    return {"Shapes/TileBase",
            {RoundedRectLayer{.x = 0,
                              .y = rim,
                              .width = size,
                              .height = size,
                              .radius = 26 * scale,
                              .top = {0.78f, 0.72f, 0.66f, 1},
                              .bottom = {0.7f, 0.63f, 0.58f, 1}},
             RoundedRectLayer{.x = 0,
                              .y = 0,
                              .width = size,
                              .height = size,
                              .radius = 26 * scale,
                              .top = Color::White(),
                              .bottom = {0.94f, 0.92f, 0.9f, 1},
                              .borderWidth = 3 * scale,
                              .border = {0.9f, 0.86f, 0.82f, 1}}},
            100};
}

std::string AnimalSprite(int kind) {
    return "Animals/" + std::to_string(std::clamp(kind, 0, kAnimalKinds - 1));
}

std::string TileSprite(std::string_view set, int kind) {
    return std::string{set} + "/" + std::to_string(std::clamp(kind, 0, kAnimalKinds - 1));
}

std::string_view EmojiOf(std::string_view sprite) {
    for (int kind = 0; kind < kAnimalKinds; ++kind) {
        if (sprite == AnimalSprite(kind)) {
            return kAnimals[kind];
        }
        for (const TileSet& set : kTileSetEmoji) {
            if (sprite == TileSprite(set.name, kind)) {
                return set.emoji[kind];
            }
        }
    }
    return {};
}

std::string PetSprite(std::string_view id) {
    return "Pets/" + std::string{id};
}

std::string IconSprite(std::string_view name) {
    return "Icons/" + std::string{name};
}

void RegisterArt(World& world) {
    Art& art = world.Service<Art>();
    for (const ShapeArt& shape : Shapes()) {
        art.Add(shape);
    }
    for (const EmojiSheetArt& sheet : EmojiSheets()) {
        art.Add(sheet);
    }
}

}  // namespace pawpair::content
