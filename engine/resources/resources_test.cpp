/*
 * Tests how content is found, read and cached, and how templates are listed and turned into live
 * objects. The content tests share a fixture that makes a temporary folder, points Resources at it
 * and writes small files there, so each load goes through the real file system. The template tests
 * register builders instead; the last also needs a headless driver, whose world receives the
 * objects.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/backend/headless/headless_driver.h"
#include "engine/core/log.h"
#include "engine/resources/content_files.h"
#include "engine/resources/resources.h"

#include <nlohmann/json.hpp>

namespace pawpair::engine {
namespace {

struct Prize {
    int angleMin = 0;
    int angleMax = 0;
};
struct Wheel {
    std::vector<Prize> prizes;
};
// Found by argument-dependent lookup, so it must stay in the same namespace as Prize. Both at()
// and get_to() throw on a missing key or a wrong type, which is how a misshapen file becomes a
// load error.
void from_json(const nlohmann::json& json, Prize& prize) {
    json.at("angleMin").get_to(prize.angleMin);
    json.at("angleMax").get_to(prize.angleMax);
}
// Converting the vector calls the Prize overload for each element, so one bad prize fails the
// whole wheel.
void from_json(const nlohmann::json& json, Wheel& wheel) {
    json.at("prizes").get_to(wheel.prizes);
}

struct ContentFolder : ::testing::Test {
    // The process id keeps test processes running side by side out of each other's files. Tests
    // within one process reuse the same path, hence the removal in the destructor.
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("pawpair-content-" + std::to_string(::getpid()));
    ContentFolder() {
        std::filesystem::create_directories(root / "data");
        // Also drops assets cached by an earlier test, which could otherwise answer for a file of
        // the same name here.
        Resources::SetContentDirectory(root);
    }
    ~ContentFolder() override { std::filesystem::remove_all(root); }
    void Write(const std::string& file, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is on disk before a
        // load reads it.
        std::ofstream{root / "data" / file} << text;
    }
};

TEST_F(ContentFolder, DataAssetsAreReadIntoTheirTypeOnceAndKept) {
    Write(
        "SpinerResource.json",
        R"({"prizes": [{"angleMin": -1, "angleMax": -90}, {"angleMin": -91, "angleMax": -360}]})");
    const Wheel* wheel = Resources::LoadData<Wheel>("SpinerResource");
    ASSERT_NE(wheel, nullptr);
    ASSERT_EQ(wheel->prizes.size(), 2u);
    EXPECT_EQ(wheel->prizes[1].angleMax, -360);

    // Changing the file after the first load tells a cached asset from a reread one: the pointer
    // stays the same and the two prizes remain.
    Write("SpinerResource.json", R"({"prizes": []})");
    EXPECT_EQ(Resources::LoadData<Wheel>("SpinerResource"), wheel);
    EXPECT_EQ(Resources::LoadData<Wheel>("SpinerResource")->prizes.size(), 2u);

    Write("BoardData.txt", "0 1 1\n2 2 0\n");
    const std::string* board = Resources::LoadText("BoardData");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(*board, "0 1 1\n2 2 0\n");
}

TEST_F(ContentFolder, MissingAssetsYieldNothingQuietlyAndBrokenOnesAreReported) {
    ScopedLogCapture capture;
    EXPECT_EQ(Resources::LoadData<Wheel>("Missing"), nullptr);
    EXPECT_EQ(Resources::LoadText("Missing"), nullptr);
    EXPECT_EQ(Resources::LoadTemplate("Missing/Missing"), nullptr);
    EXPECT_TRUE(capture.Lines().empty());

    // Truncated fails while parsing; WrongShape is valid JSON but fails in from_json, where "high"
    // cannot become an int.
    Write("Truncated.json", R"({"prizes": [)");
    Write("WrongShape.json", R"({"prizes": [{"angleMin": "high"}]})");
    // Larger than any catalogue, though well formed: refused before it is parsed.
    Write("Huge.json", R"({"prizes": [)" + std::string(Resources::kMaxDataAssetBytes, ' ') + "]}");
    EXPECT_EQ(Resources::LoadData<Wheel>("Truncated"), nullptr);
    EXPECT_EQ(Resources::LoadData<Wheel>("WrongShape"), nullptr);
    // Spaces are legal JSON, so only size can refuse this one: 1,048,576 spaces plus 14 other
    // characters exceed the limit.
    EXPECT_EQ(Resources::LoadData<Wheel>("Huge"), nullptr);
    ASSERT_EQ(capture.Lines().size(), 3u);
    for (const LogLine& line : capture.Lines()) {
        EXPECT_EQ(line.level, LogLevel::Error);
        EXPECT_NE(line.message.find("Resources : cannot read "), std::string::npos);
    }
}

// Copies the title when Awake runs, so the test can tell whether the builder had finished by then.
struct Popup : Component {
    std::string title;
    std::string titleInAwake;
    void Awake() override { titleInAwake = title; }
};

// An installed program finds its content under its own prefix, through a link to it too; one in
// a build tree has none there.
TEST_F(ContentFolder, AnInstalledProgramsContentLiesUnderItsPrefix) {
    namespace fs = std::filesystem;
    const fs::path prefix = root / "prefix";
    fs::create_directories(prefix / "bin");
    fs::create_directories(prefix / "share" / "pawpair" / "data");
    std::ofstream{prefix / "bin" / "pawpair"} << "";
    fs::create_directories(root / "elsewhere");
    fs::create_symlink(prefix / "bin" / "pawpair", root / "elsewhere" / "pawpair");
    fs::create_directories(root / "build" / "app");
    std::ofstream{root / "build" / "app" / "pawpair"} << "";

    // The expected prefix is made canonical because the temporary directory may itself be reached
    // through a link.
    EXPECT_EQ(InstalledContentDirectory(prefix / "bin" / "pawpair"),
              fs::canonical(prefix) / "share" / "pawpair");
    EXPECT_EQ(InstalledContentDirectory(root / "elsewhere" / "pawpair"),
              fs::canonical(prefix) / "share" / "pawpair");
    EXPECT_EQ(InstalledContentDirectory(root / "build" / "app" / "pawpair"), std::nullopt);
    EXPECT_EQ(InstalledContentDirectory(root / "missing"), std::nullopt);
}

TEST(Templates, AFolderListsTheTemplatesRegisteredDirectlyInIt) {
    const auto build = [] { return GameObject::Create("Effect"); };
    // Registered out of order on purpose, with two near misses: a subfolder of Fx, and Fxx, which
    // shares its first letters but not the slash.
    for (const char* path : {"Fx/Boom", "Fx/Arc", "Fx/Deep/Spark", "Fxx/Other", "Fy/Boom"}) {
        Resources::RegisterTemplate(path, build);
    }
    std::vector<std::string> paths;
    for (const Template* found : Resources::TemplatesIn("Fx/")) {
        paths.push_back(found->path());
    }
    EXPECT_EQ(paths, (std::vector<std::string>{"Fx/Arc", "Fx/Boom"}));
    EXPECT_TRUE(Resources::TemplatesIn("Nothing/").empty());
}

TEST(Templates, InstantiateBuildsAFreshTreeUnderTheParent) {
    HeadlessDriver driver;
    Resources::RegisterTemplate("YesNoPopup/YesNoPopup", [] {
        auto root = GameObject::Create("YesNoPopup");
        root->AddComponent<Popup>().title = "Ads not load!";
        root->transform().SetLocalPosition({0, 10, 0});
        root->CreateChild("Yes");
        return root;
    });
    GameObject& stack = driver.world().CreateObject("StackUI");
    stack.transform().SetLocalPosition({100, 0, 0});
    const Template* popup = Resources::LoadTemplate("YesNoPopup/YesNoPopup");
    ASSERT_NE(popup, nullptr);

    GameObject* first = Instantiate(*popup, &stack);
    GameObject* second = Instantiate(*popup, &stack);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->parent(), &stack);
    EXPECT_EQ(stack.childCount(), 2u);
    // The local offset (0, 10, 0) is kept under a parent at (100, 0, 0), giving (100, 10, 0).
    EXPECT_TRUE(Near(first->transform().position(), {100, 10, 0}));
    EXPECT_EQ(first->GetComponent<Popup>()->titleInAwake, "Ads not load!");
    EXPECT_NE(first->FindChild("Yes"), nullptr);

    GameObject* loose = Instantiate(*popup);
    EXPECT_EQ(loose->scene(), &driver.world().activeScene());
    EXPECT_TRUE(loose->activeInHierarchy());
}

}  // namespace
}  // namespace pawpair::engine
