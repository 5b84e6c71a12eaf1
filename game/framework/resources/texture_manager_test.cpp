#include "game/framework/resources/texture_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/backend/headless/headless_driver.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "game/framework/resources/content_folder_test_support.h"

namespace pawpair::framework {
namespace {

using engine::LogLevel;
using engine::LogLine;
using engine::ScopedLogCapture;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kAtlasList = R"({"sprites": [
    {"name": "star", "x": 0, "y": 0, "width": 32, "height": 32},
    {"name": "moon", "x": 32, "y": 0, "width": 32, "height": 16}
]})";

class TextureManagerTest : public ::testing::Test {
  protected:
    TextureManagerTest() {
        content.Write("lang/ui/coin.png", "png");
        content.Write("lang/ui/atlas.png", "png");
        content.Write("lang/ui/atlas.json", kAtlasList);
        textures.RegisterJSON(nlohmann::ordered_json::parse(R"({
            "icons": {"star.png": {"src": "other.png"}},
            "ui": {"star.png": {"src": "atlas.png"}, "moon.png": {"src": "atlas.png"},
                   "ghost.png": {"src": "atlas.png"}, "broken.png": {"frame": 1}}
        })"));
    }

    engine::HeadlessDriver driver;
    testing::ContentFolder content{"texture-manager"};
    TextureManager& textures = TextureManager::Instance();
};

TEST_F(TextureManagerTest, IsOneObjectThatSurvivesSceneLoads) {
    EXPECT_EQ(&TextureManager::Instance(), &textures);
    EXPECT_EQ(textures.gameObject().name(), "TextureManager");
    EXPECT_EQ(driver.world().persistentScene().FindRoot("TextureManager"), &textures.gameObject());
}

TEST_F(TextureManagerTest, ASingleSpriteIsReadOnceUntilUnloaded) {
    std::shared_ptr<const Sprite> coin = textures.LoadTexture("ui/coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->name, "coin");
    EXPECT_EQ(coin->frame, std::nullopt);
    EXPECT_THAT(textures.spriteNames(), ElementsAre("ui/coin"));

    content.Remove("lang/ui/coin.png");
    EXPECT_EQ(textures.LoadTexture("ui/coin"), coin);  // from the cache, not the folder

    content.Write("lang/ui/coin.png", "png");
    textures.UnloadTexture("ui/coin");
    EXPECT_THAT(textures.spriteNames(), IsEmpty());
    std::shared_ptr<const Sprite> reread = textures.LoadTexture("ui/coin");
    ASSERT_NE(reread, nullptr);
    EXPECT_NE(reread, coin);
}

TEST_F(TextureManagerTest, AFrameOfASheetLoadsTheWholeSheetOnce) {
    std::shared_ptr<const Sprite> star = textures.LoadTexture("ui/star");
    ASSERT_NE(star, nullptr);
    EXPECT_EQ(star->name, "star");
    EXPECT_EQ(star->frame, (PixelRect{0, 0, 32, 32}));
    EXPECT_EQ(star->image.filename(), "atlas.png");
    EXPECT_THAT(textures.sheetNames(), ElementsAre("ui/atlas"));
    EXPECT_THAT(textures.spriteNames(), IsEmpty());

    content.Remove("lang/ui/atlas.json");
    std::shared_ptr<const Sprite> moon = textures.LoadTexture("ui/moon");
    ASSERT_NE(moon, nullptr);
    EXPECT_EQ(moon->frame, (PixelRect{32, 0, 32, 16}));

    textures.UnloadTexture("ui/moon");
    EXPECT_THAT(textures.sheetNames(), IsEmpty());
}

TEST_F(TextureManagerTest, PathsFoundNowhereAreReported) {
    struct Case {
        const char* path;
        std::vector<std::string> errors;
    };
    const Case cases[] = {
        {"ui/none", {"TextureManager::LoadNewTexture Cannot load texture at ui/none"}},
        {"ui/ghost", {"TextureManager::LoadSpriteFromSpriteSheet Cannot load texture at ui/ghost"}},
        {"ui/broken",
         {"TextureManager::LoadNewTexture the sheet index entry ui/broken.png names no \"src\" "
          "file",
          "TextureManager::LoadNewTexture Cannot load texture at ui/broken"}},
    };
    for (const Case& c : cases) {
        ScopedLogCapture log;
        EXPECT_EQ(textures.LoadTexture(c.path), nullptr);
        std::vector<std::string> errors;
        for (const LogLine& line : log.Lines()) {
            EXPECT_EQ(line.level, LogLevel::Error);
            errors.push_back(line.message);
        }
        EXPECT_EQ(errors, c.errors);
    }
    EXPECT_THAT(textures.sheetNames(), ElementsAre("ui/atlas"));  // kept after the miss
}

TEST_F(TextureManagerTest, AnUnreadableSheetListIsReportedAndTheSheetHoldsNothing) {
    content.Write("lang/ui/atlas.json", R"({"sprites": [{"name": "star"}]})");
    ScopedLogCapture log;
    EXPECT_EQ(textures.LoadTexture("ui/star"), nullptr);
    ASSERT_THAT(log.Lines(), ::testing::SizeIs(2));
    EXPECT_THAT(log.Lines()[0].message, ::testing::StartsWith("SpriteAssets : cannot read "));
    EXPECT_EQ(log.Lines()[1].message,
              "TextureManager::LoadSpriteFromSpriteSheet Cannot load texture at ui/star");
}

TEST_F(TextureManagerTest, UnloadingEverythingMakesTheNextLoadReadAgain) {
    textures.LoadTexture("ui/coin");
    textures.LoadTexture("ui/star");
    textures.UnloadAllTextures();
    EXPECT_THAT(textures.spriteNames(), IsEmpty());
    EXPECT_THAT(textures.sheetNames(), IsEmpty());
    content.Remove("lang/ui/coin.png");
    ScopedLogCapture log;
    EXPECT_EQ(textures.LoadTexture("ui/coin"), nullptr);
}

}  // namespace
}  // namespace pawpair::framework
