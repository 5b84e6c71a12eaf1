/*
 * Exercises the sprite cache on a headless world with a little art and a matching sheet index. The
 * fixture registers a whole texture, a sheet with two frames, and index entries that fail in
 * different ways. The tests load and unload paths, then compare the sprites returned, the names
 * held in each cache and the log lines.
 */
#include "game/framework/resources/texture_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backend/headless/headless_driver.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace pawpair::framework {
namespace {

using engine::LogLevel;
using engine::LogLine;
using engine::ScopedLogCapture;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

engine::Sprite Frame(const char* name, const char* texture, int x, int width) {
    engine::Sprite frame;
    frame.name = name;
    frame.texture = texture;
    frame.x = x;
    frame.width = width;
    frame.height = 16;
    return frame;
}

class TextureManagerTest : public ::testing::Test {
  protected:
    TextureManagerTest() {
        art.AddTexture("lang/ui/coin", 32, 32);
        art.AddTexture("lang/ui/atlas", 64, 16);
        // Star and moon split the 64-wide atlas between them: star starts at 0, moon at 32, each
        // 32 wide.
        art.AddSprite(Frame("lang/ui/star", "lang/ui/atlas", 0, 32));
        art.AddSprite(Frame("lang/ui/moon", "lang/ui/atlas", 32, 32));
        art.AddTexture("lang/icons/other", 16, 16);
        art.AddSprite(Frame("lang/icons/star", "lang/ui/atlas", 0, 16));  // not on its sheet
        // "ghost" is listed but has no sprite in the registry, "broken" has no "src", and
        // "icons/star" is listed on icons/other while its sprite lies on ui/atlas.
        textures.RegisterJSON(nlohmann::ordered_json::parse(R"({
            "icons": {"star.png": {"src": "other.png"}},
            "ui": {"star.png": {"src": "atlas.png"}, "moon.png": {"src": "atlas.png"},
                   "ghost.png": {"src": "atlas.png"}, "broken.png": {"frame": 1}}
        })"));
    }

    // Members are initialised in this order: the driver's world has to exist before the registry
    // and the manager are fetched from it.
    engine::HeadlessDriver driver;
    engine::TextureRegistry& art = driver.world().Service<engine::TextureRegistry>();
    TextureManager& textures = TextureManager::Instance();
};

TEST_F(TextureManagerTest, IsOneObjectThatSurvivesSceneLoads) {
    EXPECT_EQ(&TextureManager::Instance(), &textures);
    EXPECT_EQ(textures.gameObject().name(), "TextureManager");
    EXPECT_EQ(driver.world().persistentScene().FindRoot("TextureManager"), &textures.gameObject());
}

TEST_F(TextureManagerTest, ATextureOfItsOwnIsUsedWholeAndKeptUntilUnloaded) {
    const engine::Sprite* coin = textures.LoadTexture("ui/coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->texture, "lang/ui/coin");
    EXPECT_EQ(coin->width, 32);
    EXPECT_EQ(textures.LoadTexture("ui/coin"), coin);
    EXPECT_THAT(textures.spriteNames(), ElementsAre("ui/coin"));

    textures.UnloadTexture("ui/coin");
    EXPECT_THAT(textures.spriteNames(), IsEmpty());
    // The same pointer comes back because unloading empties the cache entry while the registry
    // keeps the sprite.
    EXPECT_EQ(textures.LoadTexture("ui/coin"), coin);
}

TEST_F(TextureManagerTest, AFrameOfASheetBringsInTheSheetsListedFrames) {
    const engine::Sprite* star = textures.LoadTexture("ui/star");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->name, "lang/ui/star");
    EXPECT_THAT(textures.sheetNames(), ElementsAre("ui/atlas"));
    // A frame is held under its sheet, not among the single sprites.
    EXPECT_THAT(textures.spriteNames(), IsEmpty());

    const engine::Sprite* moon = textures.LoadTexture("ui/moon");
    ASSERT_NE(moon, nullptr);
    EXPECT_EQ(moon->x, 32);
    EXPECT_THAT(textures.sheetNames(), ElementsAre("ui/atlas"));

    // Naming one frame unloads the whole sheet, star included.
    textures.UnloadTexture("ui/moon");
    EXPECT_THAT(textures.sheetNames(), IsEmpty());
}

TEST_F(TextureManagerTest, PathsFoundNowhereAreReported) {
    struct Case {
        const char* path;
        std::vector<LogLine> lines;
    };
    // The cases share one manager, so their order counts: "ui/ghost" is the first to need
    // ui/atlas, and reading that sheet is what logs the warning about the unknown sprite.
    const Case cases[] = {
        {"ui/none",
         {{LogLevel::Error, "TextureManager::LoadNewTexture Cannot load texture at ui/none"}}},
        {"ui/ghost",
         {{LogLevel::Warning, "TextureRegistry : unknown sprite lang/ui/ghost"},
          {LogLevel::Error,
           "TextureManager::LoadSpriteFromSpriteSheet Cannot load texture at ui/ghost"}}},
        {"ui/broken",
         {{LogLevel::Error,
           "TextureManager::LoadNewTexture : the sheet index entry ui/broken.png "
           "names no \"src\" file"},
          {LogLevel::Error, "TextureManager::LoadNewTexture Cannot load texture at ui/broken"}}},
        // Its sheet has no texture of that name; the frame registered elsewhere does not count.
        {"icons/star",
         {{LogLevel::Error,
           "TextureManager::LoadSpriteFromSpriteSheet Cannot load texture at icons/star"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ScopedLogCapture log;
        EXPECT_EQ(textures.LoadTexture(c.path), nullptr);
        // The whole list is compared, so an extra message fails the case as well as a missing one.
        EXPECT_EQ(log.Lines(), c.lines);
    }
    // Sheets read for a failed request stay cached: ui/atlas with star and moon, icons/other with
    // no frames at all.
    EXPECT_THAT(textures.sheetNames(), ElementsAre("icons/other", "ui/atlas"));  // kept
}

TEST_F(TextureManagerTest, UnloadingEverythingEmptiesTheCache) {
    // One path of each kind, so that both caches have something to lose.
    textures.LoadTexture("ui/coin");
    textures.LoadTexture("ui/star");
    textures.UnloadAllTextures();
    EXPECT_THAT(textures.spriteNames(), IsEmpty());
    EXPECT_THAT(textures.sheetNames(), IsEmpty());
}

}  // namespace
}  // namespace pawpair::framework
