/*
 * Checks the registered content twice: as records in a world's registries, and, on desktop builds,
 * as pixels that an offscreen backend paints. The record tests share one shape: a HeadlessDriver
 * supplies the world, Register fills it, then templates and resources are looked up by name and
 * instantiated. The pixel tests open a backend with the game's fonts, draw sprites one at a time
 * and compare the resulting bytes, so two emoji that render alike are caught even when their names
 * differ. A captured log stands beside the pixels, because a painting problem may show there
 * first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/fonts.h"
#include "content/game_art.h"
#include "content/register.h"
#include "content/sounds.h"
#include "content/tiles.h"
#include "engine/backend/headless/headless_driver.h"
#include "engine/backend/open/open_backend.h"
#ifndef __EMSCRIPTEN__
#include "engine/backend/sdl/sdl_driver.h"
#endif
#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "engine/render/model_renderer.h"
#include "engine/render/sorting_layers.h"
#include "engine/render/texture_registry.h"
#include "engine/resources/resources.h"
#include "game/audio/sound_manager.h"
#include "game/framework/audio/audio_clips.h"
#include "game/meta/pets/pet_resource.h"
#include "game/presentation/board/item_info.h"
#include "game/presentation/board/square_view.h"
#include "game/themes/theme_resource.h"

namespace pawpair::content {
namespace {

using namespace engine;

// `name` is what FindSprite looks up and `texture` the sheet the sprite is cut from. They differ
// for sheet sprites: "Animals/1" and "Animals/31" both name "Emoji/Animals", so the width and
// height are those of one cell and not of the texture.
struct ExpectedSprite {
    const char* name;
    const char* texture;
    int width;
    int height;
    float pixelsPerUnit;
};

// The sizes layout works with; the emoji cells are what the emoji font draws into.
constexpr ExpectedSprite kSprites[] = {
    {"Shapes/TileBase", "Shapes/TileBase", 128, 138, 100},
    {"Shapes/Button", "Shapes/Button", 320, 128, 100},
    {"Shapes/Shadow", "Shapes/Shadow", 576, 576, 100},
    {"Shapes/Glow", "Shapes/Glow", 64, 64, 100},
    {"Animals/1", "Emoji/Animals", 144, 136, 136},
    {"Animals/31", "Emoji/Animals", 144, 136, 136},
    {"Faces/1", "Emoji/Faces", 144, 136, 136},
    {"Wings/31", "Emoji/Wings", 144, 136, 136},
    {"Icons/paw", "Emoji", 144, 136, 136},
};

TEST(Content, RegistersSpritesWithTheirSizesWithoutAScreen) {
    HeadlessDriver driver;
    Register(driver.world());
    const TextureRegistry& textures = driver.world().Service<TextureRegistry>();
    // A missing sprite stops the test at the ASSERT, since the lines after it read through the
    // pointer; a wrong size only records a failure and lets the other fields and sprites be
    // checked.
    for (const ExpectedSprite& expected : kSprites) {
        SCOPED_TRACE(expected.name);
        const Sprite* sprite = textures.FindSprite(expected.name);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->texture, expected.texture);
        EXPECT_EQ(sprite->width, expected.width);
        EXPECT_EQ(sprite->height, expected.height);
        EXPECT_EQ(sprite->pixelsPerUnit, expected.pixelsPerUnit);
    }
    // Vectors compare in order, so a layer that is added, renamed or moved fails here as much as a
    // missing one.
    EXPECT_EQ(driver.world().Service<SortingLayers>().names(),
              (std::vector<std::string>{"Background", "Default", "Foreground"}));
}

// The web build has no painter here yet: these need the desktop's.
#ifndef __EMSCRIPTEN__
TEST(Content, ItsFontsOpenAndItsArtIsPaintedAtTheRegisteredSizesEveryEmojiDrawn) {
    BackendSettings settings;
    settings.kind = BackendKind::Offscreen;
    settings.fonts = Fonts();
    // The capture starts before the backend opens, so that messages from opening the fonts are
    // checked at the end along with those from registering the art.
    ScopedLogCapture log;
    std::unique_ptr<Backend> backend = OpenBackend(settings);
    ASSERT_TRUE(backend);
    Register(backend->world());
    // A cast to a reference throws if the backend is of another kind, so the test fails here and
    // does not go on with a null pointer.
    const SdlTextures& pixels = dynamic_cast<SdlDriver&>(*backend).textures();
    const TextureRegistry& textures = backend->world().Service<TextureRegistry>();
    for (const ExpectedSprite& expected : kSprites) {
        SCOPED_TRACE(expected.name);
        const Texture* texture = textures.FindTexture(expected.texture);
        ASSERT_NE(texture, nullptr);
        // The painted size is held against the whole texture's registered size, not against the
        // cell size in kSprites, which for a sheet is only a part of it.
        EXPECT_EQ(pixels.SizeOf(expected.texture), (Vector2{static_cast<float>(texture->width),
                                                            static_cast<float>(texture->height)}));
    }
    for (const LogLine& line : log.Lines()) {
        EXPECT_EQ(line.level, LogLevel::Information) << line.message;
    }
}

// The pixels of a sprite drawn at its own size, alone on the screen.
std::vector<uint8_t> PixelsOf(SdlDriver& driver, const std::string& spriteName) {
    const TextureRegistry& textures = driver.world().Service<TextureRegistry>();
    const Sprite* sprite = textures.FindSprite(spriteName);
    // An unregistered name gives an empty vector, which Looks keeps as one more picture and the
    // pet test searches for.
    if (!sprite) {
        return {};
    }
    const auto w = static_cast<float>(sprite->width);
    const auto h = static_cast<float>(sprite->height);
    DrawItem item;
    item.space = DrawSpace::Screen;
    item.color = Color::White();
    // The quad runs from (0, 0) to (w, h) on a screen of exactly that size, so the capture holds
    // the sprite and nothing around it. Two captures can then be compared byte for byte.
    item.shape = QuadDraw{
        .corners = {Vector3{0, 0, 0}, Vector3{w, 0, 0}, Vector3{w, h, 0}, Vector3{0, h, 0}},
        .texture = sprite->texture,
        .uv = textures.UvOf(*sprite),
        .fill = {}};
    DrawList list;
    list.screenWidth = sprite->width;
    list.screenHeight = sprite->height;
    list.items = {item};
    const PixelImage image = driver.Capture(list);
    const auto* bytes = reinterpret_cast<const uint8_t*>(image.data());
    // Four bytes a pixel: a 144 x 136 emoji cell gives 78336 bytes. The range is copied into the
    // returned vector while `image` is still alive, as `bytes` points into it.
    return {bytes, bytes + static_cast<size_t>(image.width()) * image.height() * 4};
}

// The art painted offscreen, with what the painting logs: a sheet is drawn when first shown, so
// its warnings (a glyph the font lacks is left out with one) come with the first sprite drawn.
class EmojiArt : public ::testing::Test {
  protected:
    // The log is captured only after the backend has opened, so lines from opening it don't count
    // against the art. A failed ASSERT here keeps the test body from running with no backend.
    void SetUp() override {
        BackendSettings settings;
        settings.kind = BackendKind::Offscreen;
        settings.fonts = Fonts();
        backend = OpenBackend(settings);
        ASSERT_TRUE(backend);
        log.emplace();
        RegisterArt(backend->world());
    }
    // The different pictures the sprites make (an empty one for a sprite that draws nothing).
    std::set<std::vector<uint8_t>> Looks(const std::vector<std::string>& sprites) {
        // The set merges equal byte vectors, so its size is the number of different pictures: 31
        // sprites of which two look the same give 30.
        std::set<std::vector<uint8_t>> looks;
        for (const std::string& sprite : sprites) {
            looks.insert(PixelsOf(dynamic_cast<SdlDriver&>(*backend), sprite));
        }
        return looks;
    }

    // Members are destroyed in reverse order, so the log capture ends before the backend is torn
    // down.
    std::unique_ptr<Backend> backend;
    std::optional<ScopedLogCapture> log;  // from the art's registration on
};

// Every emoji is drawn by the emoji font, and the 31 kinds of each set look different from one
// another.
TEST_F(EmojiArt, TheAnimalsOfTheThirtyOneKindsOfEverySetLookDifferent) {
    // The plain animals come first, then one function for each entry of kTileSets. Each lambda
    // holds its own copy of the `set` pointer, since the loop variable is gone when the lambda is
    // called.
    std::vector<std::function<std::string(int)>> sets{AnimalSprite};
    for (const char* set : kTileSets) {
        sets.push_back([set](int kind) { return TileSprite(set, kind); });
    }
    for (const auto& sprite : sets) {
        SCOPED_TRACE(sprite(1));
        std::vector<std::string> kinds;
        for (int kind = 1; kind < kAnimalKinds; ++kind) {
            kinds.push_back(sprite(kind));
        }
        EXPECT_EQ(Looks(kinds).size(), 31u);
    }
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(log->Lines().empty()) << log->Lines().front().message;
}

// Each pet of the catalogue is an emoji the font draws, and no two pets look alike.
TEST_F(EmojiArt, EveryPetIsDrawnAndLooksLikeNoOther) {
    std::vector<std::string> pets;
    for (const PetData& pet : PetResource::Instance().petDatas) {
        pets.push_back(PetSprite(pet.id));
    }
    const std::set<std::vector<uint8_t>> looks = Looks(pets);
    EXPECT_EQ(looks.size(), pets.size());
    // The size check alone would accept a single unregistered pet, whose empty picture is as
    // distinct as any other.
    EXPECT_FALSE(looks.contains({}));
    EXPECT_TRUE(log->Lines().empty()) << log->Lines().front().message;
}

#endif

// The theme follows the level, so each theme meets the one before it (the last meets the first
// again): each shows at least 24 animals that the theme before it does not.
TEST(Content, EachThemeShowsAnimalsOfItsOwn) {
    HeadlessDriver driver;
    Register(driver.world());
    const ThemeResource* themes = ThemeResource::Instance();
    ASSERT_NE(themes, nullptr);
    ASSERT_GE(themes->ThemeCount(), 4);
    std::vector<std::set<std::string>> shown;
    for (const Theme& theme : themes->Themes()) {
        // The reference stays good only until the next emplace_back, which may move the sets; it
        // is not used beyond this round of the loop.
        std::set<std::string>& animals = shown.emplace_back();
        // Entry 0 is skipped because it stands for the empty cell, so a full theme yields 31
        // names.
        for (size_t k = 1; k < theme.sprites.size(); ++k) {
            const Template* model = Resources::LoadTemplate(theme.sprites[k].model);
            ASSERT_NE(model, nullptr) << theme.sprites[k].model;
            GameObject* made = Instantiate(*model);
            const std::string emoji{
                EmojiOf(made->GetComponent<ModelRenderer>()->faces().front().sprite)};
            EXPECT_FALSE(emoji.empty()) << theme.sprites[k].model;
            animals.insert(emoji);
            Destroy(*made);
        }
        EXPECT_EQ(animals.size(), 31u) << theme.id;
    }
    for (size_t t = 0; t < shown.size(); ++t) {
        // Adding the size before taking 1 keeps the unsigned index from wrapping below zero: with
        // 4 themes, t = 0 gives (0 + 4 - 1) % 4 = 3, the last theme.
        const std::set<std::string>& before = shown[(t + shown.size() - 1) % shown.size()];
        const auto own = std::count_if(shown[t].begin(), shown[t].end(),
                                       [&](const std::string& a) { return !before.contains(a); });
        // With 31 animals in a theme, 24 of its own leave at most 7 shared with the theme before.
        EXPECT_GE(own, 24) << "theme " << t;
    }
}

TEST(Content, AnimalKindsOutsideTheThemeTakeTheNearestEnd) {
    EXPECT_EQ(AnimalSprite(-3), "Animals/0");
    EXPECT_EQ(AnimalSprite(7), "Animals/7");
    EXPECT_EQ(AnimalSprite(1000), "Animals/31");
}

TEST(Content, TheTileTemplateHasWhatTheBoardViewNeeds) {
    HeadlessDriver driver;
    Register(driver.world());
    const Template* tile = Resources::LoadTemplate(kTileTemplate);
    ASSERT_NE(tile, nullptr);
    GameObject* made = Instantiate(*tile);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(made->GetComponent<BoxCollider>(), nullptr);
    EXPECT_NE(made->GetComponent<ItemInfo>(), nullptr);
    const auto* view = made->GetComponent<SquareView>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->parent);
    ASSERT_NE(view->parent->parent(), nullptr);
    // A grandparent that isn't the root means at least one object lies between the root and
    // view->parent.
    EXPECT_NE(view->parent->parent(), made);  // the pivot that rocks sits between
    ASSERT_TRUE(view->effect);
    // The effect must be present but switched off in a fresh tile.
    EXPECT_FALSE(view->effect->activeSelf());
}

TEST(Content, EveryThemeModelIsABillboardOfAKnownSprite) {
    HeadlessDriver driver;
    Register(driver.world());
    const ThemeResource* themes = ThemeResource::Instance();
    ASSERT_NE(themes, nullptr);
    const TextureRegistry& textures = driver.world().Service<TextureRegistry>();
    for (const Theme& theme : themes->Themes()) {
        // Entry 0 is included here, so even the empty cell's model must load and name a registered
        // sprite.
        for (const TileData& entry : theme.sprites) {
            SCOPED_TRACE(entry.model);
            const Template* model = Resources::LoadTemplate(entry.model);
            ASSERT_NE(model, nullptr);
            GameObject* made = Instantiate(*model);
            ASSERT_NE(made, nullptr);
            const auto* renderer = made->GetComponent<ModelRenderer>();
            ASSERT_NE(renderer, nullptr);
            // The exact count is asserted first because the next line reads the first face.
            ASSERT_EQ(renderer->faces().size(), 1u);
            EXPECT_NE(textures.FindSprite(renderer->faces().front().sprite), nullptr);
            Destroy(*made);
        }
    }
}

TEST(Content, EverySoundOfTheCatalogueHasASynthesisedClip) {
    RegisterSounds();
    const SoundManager* sounds = SoundManager::Instance();
    ASSERT_NE(sounds, nullptr);
    // The list holds pointers to the manager's own name fields, so the names looked up are the
    // ones it holds; a sound field added there has to be added here to be covered.
    for (const std::string* name :
         {&sounds->buttonClick, &sounds->touchDown, &sounds->touchUp, &sounds->explosion,
          &sounds->lose, &sounds->win, &sounds->prizeWheel, &sounds->bonus, &sounds->begin,
          &sounds->explosionEffect, &sounds->tick, &sounds->backgroundMusic,
          &sounds->backgroundMusic2}) {
        SCOPED_TRACE(*name);
        const framework::ClipRef clip = framework::AudioClips::Load(*name);
        ASSERT_NE(clip, nullptr);
        EXPECT_GT(clip->lengthSeconds(), 0);
    }
}

}  // namespace
}  // namespace pawpair::content
