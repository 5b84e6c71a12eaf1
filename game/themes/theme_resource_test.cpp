/*
 * Checks how a theme catalogue is read, refused, searched and prepared, and how a theme's unlock
 * flag and id behave. Most tests build small catalogues in memory through ThemeJson and Catalogue,
 * which pass the same from_json checks as a real asset. The asset tests go through
 * ThemeResource::Instance instead, one with a temporary content directory that it puts back at the
 * end, one with the content directory in place. Loading without free file descriptors is tried in
 * a forked child, which sends its log lines back through a pipe.
 */
#include "game/themes/theme_resource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/web_skip_test_support.h"
#include "engine/resources/resources.h"
#include "game/common/game_services_test_support.h"
#include "game/common/prefs_store.h"

namespace pawpair {
namespace {

using ::testing::HasSubstr;

// Model names are the id and the entry's position, such as "t1/7", so a test can tell from a model
// which theme and entry it came from. Starting from array() keeps a theme of zero entries an empty
// list instead of null.
nlohmann::json ThemeJson(const std::string& id, int entries) {
    nlohmann::json sprites = nlohmann::json::array();
    for (int k = 0; k < entries; ++k) {
        sprites.push_back({{"model", id + "/" + std::to_string(k)}});
    }
    return {{"id", id}, {"sprites", sprites}};
}

// Ids are "t0", "t1" and so on. The conversion applies the load limits, so fewer than 20 entries
// or no themes at all throws here.
ThemeResource Catalogue(int themes, int entries = 32) {
    nlohmann::json list = nlohmann::json::array();
    for (int t = 0; t < themes; ++t) {
        list.push_back(ThemeJson("t" + std::to_string(t), entries));
    }
    return nlohmann::json{{"themes", list}}.get<ThemeResource>();
}

// The sanitizers need descriptors of their own, so they cannot run without any.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// The lines `body` logs in a forked child that may open no more files.
std::string LinesLoggedWithoutDescriptors(const std::function<void()>& body) {
    // The child writes to one end and the parent reads from the other; each closes the end it does
    // not use.
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) {
        return "no pipe";
    }
    // The lowered limit stays in the child, so the test process keeps its own. The child leaves
    // through _exit, which runs no exit handlers and flushes no stdio buffers inherited from the
    // parent.
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        // Declared outside the block so that the text outlives the log capture and is written once
        // the capture has ended.
        std::string lines;
        {
            engine::ScopedLogCapture log;
            rlimit limit{};
            ::getrlimit(RLIMIT_NOFILE, &limit);
            // dup returns the lowest free number, and the limit is one above the highest number
            // allowed. If 0 to 4 are in use, dup gives 5, and a limit of 5 leaves no number for a
            // new file.
            const int lowestFree = ::dup(0);
            ::close(lowestFree);
            // Only the soft limit drops; keeping the hard one lets the child raise the soft limit
            // again after `body`.
            const rlimit none{static_cast<rlim_t>(lowestFree), limit.rlim_max};
            ::setrlimit(RLIMIT_NOFILE, &none);
            body();
            ::setrlimit(RLIMIT_NOFILE, &limit);
            for (const engine::LogLine& line : log.Lines()) {
                lines += line.message + "\n";
            }
        }
        (void)!::write(pipeEnds[1], lines.data(), lines.size());
        ::_exit(0);
    }
    ::close(pipeEnds[1]);
    std::string lines;
    char buffer[256];
    // read returns 0 only when no write end is open any more, which is why the parent closed its
    // own above. Draining the pipe before waitpid keeps a child with much output from blocking on
    // a full pipe while the parent waits for it.
    for (ssize_t got; (got = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
        lines.append(buffer, static_cast<size_t>(got));
    }
    ::close(pipeEnds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child that crashed or exited with an error gives a text that matches no expected log line.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? lines : "child failed";
}

TEST(ThemeResource, TheThemeFollowsTheLevelByTens) {
    const ThemeResource four = Catalogue(4);
    const ThemeResource three = Catalogue(3);
    struct Case {
        // A reference, so the catalogues above must outlive the table.
        const ThemeResource& catalogue;
        int level;
        int theme;
    };
    // The cases sit on both sides of a change: 9 / 10 = 0 but 10 / 10 = 1. The end of the cycle
    // depends on the length: level 30 is position 3 mod 3 = 0 with three themes, while level 39 is
    // still 3 with four.
    const Case cases[] = {
        {four, 1, 0},  {four, 9, 0},   {four, 10, 1},  {four, 39, 3},
        {four, 40, 0}, {three, 29, 2}, {three, 30, 0}, {three, 0, 0},
    };
    for (const Case& c : cases) {
        const Theme* theme = c.catalogue.CurrentTheme(c.level);
        // Stops the test here, since the next lines dereference the pointer.
        ASSERT_NE(theme, nullptr);
        // GetIndex finds the theme by its address and Index returns the number stored while
        // reading; both must agree.
        EXPECT_EQ(c.catalogue.GetIndex(*theme), c.theme) << "level " << c.level;
        EXPECT_EQ(theme->Index(), c.theme) << "level " << c.level;
    }
    // A default-made catalogue is the way to an empty list, as from_json refuses one.
    EXPECT_EQ(ThemeResource{}.CurrentTheme(1), nullptr);
    EXPECT_EQ(ThemeResource{}.AnimalCount(1), 0);
}

TEST(ThemeResource, PositionsAndKindsAreClampedIntoTheirLists) {
    const ThemeResource five = Catalogue(5, 21);
    // Comparing addresses shows that the lookup returns the stored theme itself. Index 7 of five
    // themes clamps to 4.
    EXPECT_EQ(five.Item(7), &five.Themes()[4]);
    EXPECT_EQ(five.Item(-1), &five.Themes()[0]);
    EXPECT_EQ(five.Item("t3"), &five.Themes()[3]);
    EXPECT_EQ(five.Item("t9"), nullptr);
    // Equal in content but at another address, so it has no position in the list.
    const Theme copy = five.Themes()[2];
    EXPECT_EQ(five.GetIndex(copy), -1);
    // Level 10 selects theme 1, and the count includes entry 0.
    EXPECT_EQ(five.AnimalCount(10), 21);

    const Theme& theme = five.Themes()[1];
    EXPECT_EQ(theme.GetSprite(-3)->model, "t1/0");
    // With 21 entries the last index is 20.
    EXPECT_EQ(theme.GetSprite(1000)->model, "t1/20");
    EXPECT_EQ(theme.GetSprite(7)->model, "t1/7");
    EXPECT_EQ(Theme{}.GetSprite(0), nullptr);
}

TEST(ThemeResource, ACatalogueThatCannotDealAHardBoardIsRefused) {
    struct Case {
        const char* what;
        nlohmann::json catalogue;
        const char* message;
    };
    // The faulty theme stands second, after a good one, so the message has to name position 1 and
    // not merely the first theme. Its 19 entries are one short of the minimum.
    nlohmann::json shortTheme = {{"themes", {ThemeJson("a", 32), ThemeJson("small", 19)}}};
    nlohmann::json noModel = {{"themes", {ThemeJson("a", 32)}}};
    // Replaces the whole entry, which leaves an offset but no model.
    noModel["themes"][0]["sprites"][5] = {{"offset", {0, 1, 0}}};
    nlohmann::json badOffset = {{"themes", {ThemeJson("a", 32)}}};
    badOffset["themes"][0]["sprites"][2]["offset"] = {1, 2};
    nlohmann::json hugeRotation = {{"themes", {ThemeJson("a", 32), ThemeJson("b", 32)}}};
    // A finite double, yet beyond the largest float of about 3.4e38, so it has to be caught before
    // narrowing.
    hugeRotation["themes"][1]["rotationOffset"] = 1e39;
    nlohmann::json wordRotation = {{"themes", {ThemeJson("a", 32)}}};
    wordRotation["themes"][0]["rotationOffset"] = "quarter";
    nlohmann::json hugeOffset = {{"themes", {ThemeJson("a", 32)}}};
    hugeOffset["themes"][0]["sprites"][3]["offset"] = {0, 1e39, 0};
    // Fits a float easily and is refused by the limit of 10 alone.
    nlohmann::json farOffset = {{"themes", {ThemeJson("a", 32)}}};
    farOffset["themes"][0]["sprites"][7]["offset"] = {-250, 0, 0};
    // The messages are matched as substrings because the library puts its own prefix with the
    // error id in front.
    const Case cases[] = {
        {"1e39 degrees", hugeRotation,
         "theme 1 (\"b\"): \"rotationOffset\" is 1e+39, out of range [-360, 360]"},
        {"a word for degrees", wordRotation,
         "theme 0 (\"a\"): \"rotationOffset\" must be a number, not \"quarter\""},
        {"1e39 offset", hugeOffset, "theme 0 (\"a\") entry 3: the offset [0,1e+39,0] is 1e+39"},
        {"an offset off the board", farOffset,
         "theme 0 (\"a\") entry 7: the offset [-250,0,0] is -250, out of range [-10, 10]"},
        {"19 entries", shortTheme,
         "theme 1 (\"small\") has 19 tile entries; a Hard board needs at least 20"},
        {"no theme", {{"themes", nlohmann::json::array()}}, "the list of themes is empty"},
        {"no model", noModel, "theme 0 (\"a\") has an entry without a model name"},
        {"two-number offset", badOffset, "an offset is three numbers"},
    };
    for (const Case& c : cases) {
        try {
            (void)c.catalogue.get<ThemeResource>();
            // Reached only when the conversion did not throw; the loop then goes on with the
            // remaining cases.
            ADD_FAILURE() << c.what << " accepted";
        } catch (const nlohmann::json::exception& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.what;
        }
    }
    // The minimum itself is accepted.
    const ThemeResource smallest = Catalogue(1, ThemeResource::kMinimumSprites);
    EXPECT_EQ(smallest.AnimalCount(1), ThemeResource::kMinimumSprites);
}

// Takes one asset through three failures: absent, present but impossible to open, and readable but
// refused. Each must log a single line, so Instance may add its own "not found" only in the first
// case.
TEST(ThemeResource, AMissingUnopenableOrRefusedAssetIsReportedOnceAndGivesNoCatalogue) {
    PAWPAIR_SKIP_ON_WEB("resource limits");
    const std::filesystem::path previous = engine::Resources::contentDirectory();
    // The process id keeps test processes running at the same time out of each other's directory.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("pawpair-themes-" + std::to_string(getpid()));
    std::filesystem::create_directories(root / "data");
    engine::Resources::SetContentDirectory(root);
    {
        engine::ScopedLogCapture log;
        EXPECT_EQ(ThemeResource::Instance(), nullptr);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_THAT(log.Lines()[0].message, HasSubstr("ThemeResource not found"));
    }
    // The temporary stream closes at the end of this statement, so the file is complete before
    // anything loads it.
    std::ofstream{root / "data" / "ThemeResource.json"}
        << nlohmann::json{{"themes", {ThemeJson("small", 12)}}}.dump();
    if (!kSanitized) {
        EXPECT_EQ(LinesLoggedWithoutDescriptors([] { (void)ThemeResource::Instance(); }),
                  "Resources : cannot open " + (root / "data" / "ThemeResource.json").string() +
                      " : Too many open files\n");
    }
    {
        // The same name has already failed in this process, so this also shows that a null result
        // is not kept: the file is read now.
        engine::ScopedLogCapture log;
        EXPECT_EQ(ThemeResource::Instance(), nullptr);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
        EXPECT_THAT(log.Lines()[0].message, HasSubstr("has 12 tile entries"));
    }
    // The content directory is shared by the whole process, and later tests load from it.
    engine::Resources::SetContentDirectory(previous);
    std::filesystem::remove_all(root);
}

TEST(ThemeResource, TheShippedThemesEachHoldThirtyOneDistinctAnimals) {
    const ThemeResource* resource = ThemeResource::Instance();
    ASSERT_NE(resource, nullptr);
    ASSERT_GE(resource->ThemeCount(), 4);
    std::set<std::string> ids;
    for (const Theme& theme : resource->Themes()) {
        EXPECT_TRUE(ids.insert(theme.id).second) << theme.id;
        ASSERT_EQ(theme.sprites.size(), 32u) << theme.id;
        std::set<std::string> models;
        // Starts at 1 because entry 0 is never shown; its model may be anything. The 32 entries
        // thus leave 31 models, and a repeated one would make the set smaller.
        for (size_t k = 1; k < theme.sprites.size(); ++k) {
            EXPECT_THAT(theme.sprites[k].model, ::testing::StartsWith("Models/"));
            models.insert(theme.sprites[k].model);
        }
        EXPECT_EQ(models.size(), 31u) << theme.id;
        EXPECT_EQ(theme.Index(), resource->GetIndex(theme));
    }
}

TEST(Theme, TheUnlockFlagLivesInTheStoreUnderTheId) {
    testing::TestGameServices services;
    Theme theme;
    theme.id = "abc";
    EXPECT_FALSE(theme.unlock());
    theme.Unlock();
    // The default of -1 tells a missing key from a stored 0, so the check after SetUnlock(false)
    // proves that locking writes 0 instead of removing the key.
    EXPECT_EQ(PrefsStore::GetInt("abcunlock", -1), 1);
    EXPECT_TRUE(theme.unlock());
    theme.SetUnlock(false);
    EXPECT_EQ(PrefsStore::GetInt("abcunlock", -1), 0);

    ThemeResource catalogue = Catalogue(2, 20);
    // A wrong position on purpose, so that the final 0 can only come from the renumbering in
    // Initialize.
    catalogue.themes[0].SetIndex(7);
    catalogue.Initialize();
    EXPECT_TRUE(catalogue.themes[0].unlock());
    EXPECT_FALSE(catalogue.themes[1].unlock());
    EXPECT_EQ(catalogue.themes[0].Index(), 0);
}

TEST(Theme, OnlyAThemeWithoutAnIdGetsAGuidOfItsOwn) {
    ThemeResource catalogue = Catalogue(3, 20);
    // Cleared after loading, so the catalogue mixes one theme that has an id with two that need
    // one.
    catalogue.themes[1].id.clear();
    catalogue.themes[2].id.clear();
    catalogue.GenerateID();
    EXPECT_EQ(catalogue.themes[0].id, "t0");
    for (const size_t generated : {1u, 2u}) {
        // The fixed 4 and the [89ab] are the version and variant marks NewGuid sets: a byte 0xff
        // becomes 0x4f at position 6 and 0xbf at position 8.
        EXPECT_THAT(
            catalogue.themes[generated].id,
            ::testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-"
                                    "[0-9a-f]{12}"));
    }
    EXPECT_NE(catalogue.themes[1].id, catalogue.themes[2].id);
}

}  // namespace
}  // namespace pawpair
