/*
 * Checks the resource helpers against a headless engine: fixed paths, template and JSON lookup,
 * pooled spawning, the data version, sprite collections, stream conversion and the untranslated
 * texts. Tests register templates by path or write files into a ContentFolder, then call the
 * helper and compare the result. ScopedLogCapture is opened just before the calls under test, so
 * its lines cover those alone. AwakeWitness records the state at wake-up, which could not be told
 * afterwards.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <variant>

#include <nlohmann/json.hpp>

#include "engine/backend/headless/headless_driver.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/texture_registry.h"
#include "engine/resources/resources.h"
#include "engine/routine/routines.h"
#include "game/framework/resources/app_version.h"
#include "game/framework/resources/base_path.h"
#include "game/framework/resources/base_utils.h"
#include "game/framework/resources/content_folder_test_support.h"
#include "game/framework/resources/localization.h"
#include "game/framework/resources/sprite_collection.h"
#include "game/framework/resources/stream_helper.h"

namespace pawpair::framework {
namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::LogLine;
using engine::ScopedLogCapture;
using engine::Vector3;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Notes where its object stood and what it was called when it woke up.
class AwakeWitness : public engine::Component {
  public:
    Vector3 positionAtAwake;
    std::string nameAtAwake;

  protected:
    // Copies the values instead of leaving them to be read later, because the transform and the
    // name can still change once the object is awake.
    void Awake() override {
        positionAtAwake = transform().localPosition();
        nameAtAwake = gameObject().name();
    }
};

void RegisterWitness(const std::string& path) {
    // The builder names its object "Witness" whatever the path is, so tests with several
    // registrations tell the templates apart by path.
    engine::Resources::RegisterTemplate(path, [] {
        auto object = GameObject::Create("Witness");
        object->AddComponent<AwakeWitness>();
        return object;
    });
}

TEST(BasePath, NamesTheFixedFolders) {
    const std::pair<std::string, const char*> paths[] = {
        {BasePath::GetGameContextPath(), "Scenes/GameContext"},
        {BasePath::GetResourceBasePath(), "lang/common/"},
        {BasePath::GetTemplateBasePath(), "lang/common/Prefabs/"},
        {BasePath::GetLocalizedResourceBasePath(), "lang/"},
        {BasePath::GetLocalizedTemplateBasePath(), "lang/Prefabs/"},
        {BasePath::GetJSONPath("levels"), "JSON/levels"},
        {BasePath::GetStageMapPath("3"), "lang/common/Prefabs/Stage/StageMap3"},
        {BasePath::GetCharacterPath("cat"), "lang/common/Prefabs/Characters/cat"},
        {BasePath::GetBattleEffectPath("boom"), "lang/common/Prefabs/Battle/Effects/boom"},
        {BasePath::GetSpriteCollectionPath("pets"), "lang/common/Prefabs/SpriteCollections/pets"},
        {BasePath::GetProjectilePath("ball"), "lang/common/Prefabs/Projectiles/ball"},
        {BasePath::GetDropItemPath("gem"), "lang/common/Prefabs/DropItems/gem"},
        {BasePath::GetLoadingIconPath("paw"), "lang/common/Prefabs/LoadingIcon/paw"},
    };
    for (const auto& [path, expected] : paths) {
        EXPECT_EQ(path, expected);
    }
}

// The slash is looked for before the dot: in "a.b/c" the dot goes away with the folder, and "c"
// has none left to cut at. Of two extensions just the last is dropped.
TEST(BaseUtils, SplitsPathsIntoFolderAndNameWithoutExtension) {
    const std::pair<const char*, const char*> names[] = {
        {"ui/icons/star.png", "star"},
        {"star", "star"},
        {"star.png", "star"},
        {"a.b/c", "c"},
        {"ui/archive.tar.gz", "archive.tar"},
    };
    for (const auto& [path, name] : names) {
        EXPECT_EQ(BaseUtils::GetFilenameWithoutExtension(path), name) << path;
    }
    EXPECT_EQ(BaseUtils::GetDirname("ui/icons/star"), "ui/icons");
    EXPECT_EQ(BaseUtils::GetDirname("star"), "star");
}

// The driver is a member, so it is there before a test body starts and goes away after it; bodies
// reach the scene through its world.
class BaseUtilsTest : public ::testing::Test {
  protected:
    engine::HeadlessDriver driver;
};

TEST_F(BaseUtilsTest, LoadsTemplatesUnderTheirFoldersAndPlacesInstancesBeforeTheyWake) {
    RegisterWitness("Prefabs/Cat");
    RegisterWitness("lang/common/Prefabs/Dog");
    EXPECT_NE(BaseUtils::FastLoadTemplate("Cat"), nullptr);
    EXPECT_NE(BaseUtils::LoadCommonTemplate("Dog"), nullptr);

    // Opened after the two successful lookups, so the empty list speaks for the misses: neither
    // LoadTemplate nor Instantiate logs a missing template.
    ScopedLogCapture log;
    EXPECT_EQ(BaseUtils::LoadTemplate("Prefabs/Cow"), nullptr);
    EXPECT_EQ(BaseUtils::Instantiate("Prefabs/Cow", {}, {}), nullptr);
    EXPECT_THAT(log.Lines(), IsEmpty());

    GameObject* cat =
        BaseUtils::Instantiate("Prefabs/Cat", {4, 5, 0}, engine::Quaternion::Euler({0, 0, 90}));
    ASSERT_NE(cat, nullptr);
    // Reads the position noted in Awake. The transform's present position would match even if the
    // object had been moved after waking.
    EXPECT_EQ(cat->GetComponent<AwakeWitness>()->positionAtAwake, (Vector3{4, 5, 0}));
    EXPECT_TRUE(engine::Near(cat->transform().eulerAngles(), {0, 0, 90}));
    EXPECT_EQ(driver.world().activeScene().FindRoot("Witness"), cat);
}

TEST_F(BaseUtilsTest, LoadResourceGivesWhateverThePathHolds) {
    testing::ContentFolder content{"any-resource"};
    content.Write("Shared/name.json", R"({"kind": "data"})");
    content.Write("Shared/name.txt", "words");
    content.Write("Only/data.json", "[1, 2]");
    content.Write("Only/text.txt", "0,0 - 0,0");
    // The template joins a JSON file and a text file under one path, so the lookup order alone
    // decides what LoadResource returns.
    RegisterWitness("Shared/name");

    using Resource = BaseUtils::Resource;
    const Resource shared = BaseUtils::LoadResource("Shared/name");  // a template comes first
    ASSERT_TRUE(std::holds_alternative<const engine::Template*>(shared));
    EXPECT_EQ(std::get<const engine::Template*>(shared)->path(), "Shared/name");
    // "Only/data" has no template and "Only/text" has neither template nor JSON, so these two
    // cases fall through one and then two lookups.
    const Resource data = BaseUtils::LoadResource("Only/data");
    ASSERT_TRUE(std::holds_alternative<const nlohmann::json*>(data));
    EXPECT_EQ(*std::get<const nlohmann::json*>(data), nlohmann::json::parse("[1, 2]"));
    const Resource text = BaseUtils::LoadResource("Only/text");
    ASSERT_TRUE(std::holds_alternative<const std::string*>(text));
    EXPECT_EQ(*std::get<const std::string*>(text), "0,0 - 0,0");

    ScopedLogCapture log;
    EXPECT_TRUE(std::holds_alternative<std::monostate>(BaseUtils::LoadResource("Only/none")));
    EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(BaseUtilsTest, PreloadKeepsTheTemplatesOfTheEffectAndProjectileFolders) {
    RegisterWitness("lang/common/Prefabs/Battle/Effects/boom");
    RegisterWitness("lang/common/Prefabs/Battle/Effects/Big/flash");  // a subfolder: not its own
    RegisterWitness("lang/common/Prefabs/Projectiles/ball");
    RegisterWitness("lang/common/Prefabs/Dog");
    {
        ScopedLogCapture log;
        BaseUtils::PreloadTemplates();
        // Four templates are registered and two are logged: the subfolder's and the one outside
        // both folders stay out. The effect comes first because PreloadTemplates handles that
        // folder before the projectiles.
        EXPECT_THAT(
            log.Lines(),
            ElementsAre(LogLine{LogLevel::Information, "lang/common/Prefabs/Battle/Effects/boom"},
                        LogLine{LogLevel::Information, "lang/common/Prefabs/Projectiles/ball"}));
    }
    const engine::Template* boom = BaseUtils::LoadTemplate(BasePath::GetBattleEffectPath("boom"));
    ASSERT_NE(boom, nullptr);
    EXPECT_EQ(boom->path(), "lang/common/Prefabs/Battle/Effects/boom");
    EXPECT_NE(BaseUtils::Instantiate(BasePath::GetProjectilePath("ball"), {}, {}), nullptr);

    // The preloaded map is static and outlasts this test, so emptying it also keeps its entries
    // from later tests. The lookup below must then give the very same pointer from the engine's
    // registry.
    BaseUtils::UnloadTemplates();
    // The engine still holds every registered template.
    EXPECT_EQ(BaseUtils::LoadTemplate(BasePath::GetBattleEffectPath("boom")), boom);
}

TEST_F(BaseUtilsTest, SpawnsByNameThroughThePool) {
    RegisterWitness("Pooled/Witness");
    GameObject* clone = BaseUtils::SpawnTemplateByName("Pooled/Witness");
    ASSERT_NE(clone, nullptr);
    // The name was noted in Awake, so the clone already carries its number when it wakes.
    // Instantiate, by contrast, leaves the plain "Witness" that FindRoot looks for above.
    EXPECT_EQ(clone->GetComponent<AwakeWitness>()->nameAtAwake, "Witness 1");
    ScopedLogCapture log;
    // Just the null result is checked here; the captured lines are not compared with anything.
    EXPECT_EQ(BaseUtils::SpawnTemplateByName("Pooled/Nothing"), nullptr);
}

TEST_F(BaseUtilsTest, ReadsJsonResourcesAndTheAppVersion) {
    testing::ContentFolder content{"json-resources"};
    // LoadMockJSON puts "JSON/" in front of the name, so "levels" reads this file, while
    // GetVersion reads the other one by its own fixed path.
    content.Write("JSON/levels.json", R"({"count": 3})");
    content.Write("Config/config.json", R"({"lang": "en"})");
    const nlohmann::json* levels = BaseUtils::LoadMockJSON("levels");
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(levels->at("count"), 3);
    EXPECT_EQ(AppVersion::GetVersion(), 20160406);
}

TEST_F(BaseUtilsTest, AnAppVersionThatCannotBeFoundIsReported) {
    struct Case {
        const char* config;  // null: no configuration at all
        LogLine line;
    };
    // One case for each exit of GetVersion without a version, in the order the code reaches them:
    // no configuration, no "lang" member, and a language the table lacks.
    const Case cases[] = {
        {nullptr, {LogLevel::Error, "AppVersion::GetVersion : cannot read Config/config"}},
        {R"({"language": "en"})",
         {LogLevel::Error, "AppVersion::GetVersion : Config/config names no \"lang\""}},
        {R"({"lang": "fr"})",
         {LogLevel::Warning, "AppVersion::GetVersion : no data version for language fr"}},
    };
    for (const Case& c : cases) {
        // Made anew in each round, since the cases share one resource path and must not see the
        // configuration of the round before.
        testing::ContentFolder content{"app-version"};
        if (c.config != nullptr) {
            content.Write("Config/config.json", c.config);
        }
        ScopedLogCapture log;
        EXPECT_EQ(AppVersion::GetVersion(), std::nullopt);
        // ElementsAre asks for exactly one line, so a failure reported twice would not pass
        // either.
        EXPECT_THAT(log.Lines(), ElementsAre(c.line));
    }
}

TEST_F(BaseUtilsTest, ASpriteCollectionIsMadeOnceFromItsTemplate) {
    auto& art = driver.world().Service<engine::TextureRegistry>();
    art.AddTexture("cat", 8, 8);
    art.AddTexture("dog", 8, 8);
    engine::Resources::RegisterTemplate("Prefabs/SpriteCollections/pets", [] {
        // The builder looks the sprites up when it runs, so both textures have to be added before
        // GetCollection first builds the template.
        auto& pictures = engine::World::Current().Service<engine::TextureRegistry>();
        auto object = GameObject::Create("Pets");
        // The null in the middle makes the search by name step over an empty slot before it
        // reaches "dog" at index 2.
        object->AddComponent<SpriteCollection>().sprites = {pictures.FindSprite("cat"), nullptr,
                                                            pictures.FindSprite("dog")};
        return object;
    });
    SpriteCollection* pets = SpriteCollection::GetCollection("pets");
    ASSERT_NE(pets, nullptr);
    // The builder leaves collectionName unset, so the name seen here was filled in by
    // GetCollection.
    EXPECT_EQ(pets->collectionName, "pets");
    EXPECT_EQ(SpriteCollection::GetCollection("pets"), pets);

    EXPECT_EQ(pets->GetSprite(0)->name, "cat");
    // With three slots the valid indexes are 0 to 2, so -1 and 3 are the nearest ones outside on
    // either side.
    EXPECT_EQ(pets->GetSprite(-1), nullptr);
    EXPECT_EQ(pets->GetSprite(3), nullptr);
    EXPECT_EQ(pets->GetSprite("dog"), pets->GetSprite(2));
    EXPECT_EQ(pets->GetSprite("cow"), nullptr);

    ScopedLogCapture log;
    EXPECT_EQ(SpriteCollection::GetCollection("birds"), nullptr);
    // A missing collection is logged as an error, unlike a missing template in
    // BaseUtils::LoadTemplate, which is silent.
    EXPECT_THAT(log.Lines(), ElementsAre(LogLine{LogLevel::Error,
                                                 "SpriteCollection::GetCollection : no sprite "
                                                 "collection at Prefabs/SpriteCollections/birds"}));
}

TEST(StreamHelper, ConvertsBetweenStreamsTextAndBytes) {
    // With the six bytes added below the text has 32897 bytes: two full chunks of 16384 and a rest
    // of 129, so CopyTo also has to write a short last chunk.
    std::string text(StreamHelper::kChunkBytes * 2 + 123, 'x');
    text += "\xC3\xA9 end";  // UTF-8 passes through unchanged
    std::stringstream stream = StreamHelper::StringToStream(text);
    std::string head(10, '\0');
    stream.read(head.data(), 10);  // already partly read: both rewind
    EXPECT_EQ(StreamHelper::StreamToString(stream), text);
    // StreamToString has just read to the end, so ToArray must cope with a stream that stands
    // there.
    EXPECT_EQ(StreamHelper::ToArray(stream), std::vector<uint8_t>(text.begin(), text.end()));

    // CopyTo starts at the current position, so it gets a new stream instead of the one read
    // above.
    std::stringstream source = StreamHelper::StringToStream(text);
    std::ostringstream copy;
    StreamHelper::CopyTo(source, copy);
    EXPECT_EQ(copy.str(), text);
}

TEST(Localization, EveryKeyReadsAsItselfMarkedUntranslated) {
    engine::HeadlessDriver driver;
    EXPECT_EQ(Localization::GetText("title"), "*title");
    const std::string data[] = {"3"};
    // Passes an argument and a threshold to show that neither changes the text.
    EXPECT_EQ(Localization::Instance().GetLocalizedText("coins", data, 2), "*coins");
    EXPECT_EQ(&Localization::Instance(), &Localization::Instance());
}

TEST(Localization, LoadEndsOneFrameAfterItStarts) {
    engine::HeadlessDriver driver;
    engine::RoutineHandle load = engine::Routines::StartGlobal(Localization::Instance().Load());
    // The routine is still running straight after its start, so a caller that waits for it spends
    // a frame even though nothing is read.
    EXPECT_TRUE(load.IsRunning());
    driver.Step();
    EXPECT_FALSE(load.IsRunning());
}

}  // namespace
}  // namespace pawpair::framework
