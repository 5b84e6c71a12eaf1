/*
 * Checks the reports from both ends. The AnalyticsLines fixture installs a real JSON-lines sink
 * and compares what each catalogue event writes to the file: service, name, parameters and whether
 * it arrives without a flush. The failure tests install RecordingAnalytics instead, which throws
 * on chosen calls, and compare the captured log and the calls that got through. The rest covers
 * the name helpers, the connection value, and reports made with no world or no service. Worlds
 * come from TestGameServices objects, so their scope decides which world is current.
 */
#include "game/services/analytics.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/build_info.h"
#include "engine/core/log.h"
#include "engine/sdk/analytics/json_lines_analytics.h"
#include "game/common/game_services_test_support.h"

namespace pawpair {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using RatePlacement = Analytics::RatePlacement;
using BoosterResult = Analytics::BoosterResult;

// A world whose analytics go to a JSON-lines file in a folder of the test's own.
class AnalyticsLines : public ::testing::Test {
  protected:
    // The process id and the test's name keep runs at the same time out of each other's folder.
    // The folder is removed first because an earlier process with the same id may have left lines
    // behind, which would end up in the counts.
    void SetUp() override {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::temp_directory_path() /
                  ("pawpair-game-analytics-" + std::to_string(::getpid()) + "-" + test->name());
        fs::remove_all(folder_);
        // One sink serves both services, and the "service" field of each line tells which of them
        // an event came through. Install takes ownership; the pointer is kept only so that tests
        // can flush.
        sink_ = &services_.runServices().Install(
            std::make_unique<engine::JsonLinesAnalytics>(folder_ / "analytics.jsonl"));
    }
    // Runs before the fixture's members are destroyed, so the sink still exists while its folder
    // is removed.
    void TearDown() override { fs::remove_all(folder_); }

    // Reads the whole file again on each call. A file that does not exist yet gives an empty list,
    // so counting works before the first event is written. A line that is not valid JSON makes
    // parse throw and fails the test.
    std::vector<json> Lines() const {
        std::vector<json> lines;
        std::ifstream in{folder_ / "analytics.jsonl"};
        for (std::string line; std::getline(in, line);) {
            lines.push_back(json::parse(line));
        }
        return lines;
    }

    testing::TestGameServices services_;
    // Owned by services_, and valid as long as that is.
    engine::JsonLinesAnalytics* sink_ = nullptr;
    fs::path folder_;
};

TEST_F(AnalyticsLines, EachCatalogueEventWritesItsNameParametersAndTypes) {
    struct Case {
        // Held back as a function so that the lines can be counted before the event is reported.
        std::function<void()> report;
        const char* service;
        std::string event;
        json parameters;
        // Whether the event reaches the file without anyone flushing.
        bool sentAtOnce;
    };
    // Taken from the build at run time, so a new app version does not break the expected "rate_us"
    // parameters.
    const std::string version{engine::AppVersion()};
    const std::vector<Case> cases{
        {[] { Analytics::LevelStart(DifficultLevel::Hard, 4); },
         "events",
         "classic_level_start",
         {{"level", 4}},
         true},
        {[] { Analytics::LevelStart(DifficultLevel::Normal, 12); },
         "events",
         "mini_level_start",
         {{"level", 12}},
         true},
        {[] { Analytics::LevelStart(DifficultLevel::Tutorial, 3); },
         "events",
         "mini_level_start",
         {{"level", 0}},
         true},
        {[] { Analytics::LevelFinish(DifficultLevel::Normal, 7, true); },
         "events",
         "mini_level_finish",
         {{"level", 7}, {"result", "Win"}},
         true},
        {[] { Analytics::LevelFinish(DifficultLevel::Hard, 2, false); },
         "events",
         "classic_level_finish",
         {{"level", 2}, {"result", "Lose"}},
         true},
        {[] { Analytics::LevelFinish(DifficultLevel::Tutorial, 5, true); },
         "events",
         "mini_level_finish",
         {{"level", 0}, {"result", "Win"}},
         false},
        {[] { Analytics::RateUs(RatePlacement::WinPopup); },
         "events",
         "rate_us",
         {{"show_reason", version}, {"placement", "win_popup"}, {"rate_result", "unknow"}},
         false},
        {[] { Analytics::RateUs(RatePlacement::PausePopup); },
         "events",
         "rate_us",
         {{"show_reason", version}, {"placement", "pause_popup"}, {"rate_result", "unknow"}},
         false},
        {[] { Analytics::RateUs(RatePlacement::RatePopup); },
         "events",
         "rate_us",
         {{"show_reason", version}, {"placement", "rate_popup"}, {"rate_result", "unknow"}},
         false},
        {[] { Analytics::RateUs(RatePlacement::LosePopup); },
         "events",
         "rate_us",
         {{"show_reason", version}, {"placement", "lose_popup"}, {"rate_result", "unknow"}},
         false},
        {[] { Analytics::Booster(BoosterResult::Hint); },
         "events",
         "booster",
         {{"result", "hint"}},
         false},
        {[] { Analytics::Booster(BoosterResult::Shuffe); },
         "events",
         "booster",
         {{"result", "shuffe"}},
         false},
        {[] { Analytics::Booster(BoosterResult::Revert); },
         "events",
         "booster",
         {{"result", "revert"}},
         false},
        {[] { Analytics::VideoAdsAvailable("Search_Pair", true, 1); },
         "events",
         "video_ads_available",
         {{"ad_type", "Rewarded"},
          {"placement", "Search_Pair"},
          {"result", "success"},
          {"connection", 1}},
         false},
        {[] { Analytics::VideoAdsAvailable("Revive", false, 0); },
         "events",
         "video_ads_available",
         {{"ad_type", "Rewarded"},
          {"placement", "Revive"},
          {"result", "not_available"},
          {"connection", 0}},
         false},
        {[] { Analytics::VideoAdsWatch("Shuffle", 1, true); },
         "events",
         "video_ads_watch",
         {{"ad_type", "Rewarded"},
          {"placement", "Shuffle"},
          {"result", "Watched"},
          {"connection", 1}},
         false},
        {[] { Analytics::VideoAdsWatch("revert", 0, false); },
         "events",
         "video_ads_watch",
         {{"ad_type", "Rewarded"}, {"placement", "revert"}, {"result", "Close"}, {"connection", 0}},
         false},
        {[] { Analytics::MiniGame(); }, "engine", "MiniGame", json::object(), false},
        {[] { Analytics::ClassicGame(); }, "engine", "ClassicGame", json::object(), false},
        {[] { Analytics::OpenShopPet(); }, "engine", "Open_Shop_Pet", json::object(), false},
        {[] { Analytics::BuyPet("pet_cat"); }, "engine", "Buy_pet_cat", json::object(), false},
        {[] { Analytics::WatchVideoWheel(); }, "engine", "Watch_Video_Wheel", json::object(),
         false},
        {[] { Analytics::Win(DifficultLevel::Normal, 3, 0.1f); },
         "engine",
         "Win",
         {{"Level_Normal_3", "0.1"}},
         false},
        {[] { Analytics::Lose(DifficultLevel::Hard, 7, 12.5f); },
         "engine",
         "Lose",
         {{"Level_Hard_7", "12.5"}},
         false},
        {[] { Analytics::Lose(DifficultLevel::Tutorial, 1, 0.0f); },
         "engine",
         "Lose",
         {{"Level_Tutorial_1", "0"}},
         false},
    };
    // The rows share one sink and one file, so each must leave the buffer empty; an event left
    // over would show up as a second new line in a later row.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event + " " + c.parameters.dump());
        const size_t before = Lines().size();
        c.report();
        if (!c.sentAtOnce) {
            // Checks that the event is still buffered, then flushes it out so that it can be
            // compared and the next row starts clean. For a row marked as sent at once the test
            // does not flush, so its line can only come from the report itself.
            EXPECT_EQ(Lines().size(), before) << "sent without a flush";
            sink_->Flush();
        }
        const std::vector<json> lines = Lines();
        // Exactly one new line also shows that the report did not reach both services. This is an
        // ASSERT because the checks below call back(), which needs a line to be there.
        ASSERT_EQ(lines.size(), before + 1);
        EXPECT_EQ(lines.back()["service"], c.service);
        EXPECT_EQ(lines.back()["event"], c.event);
        // json compares the kinds too: the integer 4 is not the text "4".
        EXPECT_EQ(lines.back()["parameters"], c.parameters);
    }
}

TEST(AnalyticsNames, GameNamesAndLevelParameterNames) {
    struct Case {
        DifficultLevel difficulty;
        const char* gameName;
        const char* levelParameter;
    };
    // The cast makes a difficulty outside the enum: GameName falls back to "unknow", while the
    // parameter name is still built, with the number in place of a name. The tutorial row keeps
    // its 9, as only the level events turn it into 0.
    for (Case c : {Case{DifficultLevel::Normal, "mini", "Level_Normal_9"},
                   Case{DifficultLevel::Hard, "classic", "Level_Hard_9"},
                   Case{DifficultLevel::Tutorial, "mini", "Level_Tutorial_9"},
                   Case{static_cast<DifficultLevel>(5), "unknow", "Level_5_9"}}) {
        EXPECT_EQ(Analytics::GameName(c.difficulty), c.gameName);
        EXPECT_EQ(Analytics::LevelParameterName(c.difficulty, 9), c.levelParameter);
    }
}

TEST(AnalyticsConnection, FollowsThePlatformAndIsZeroWithoutOne) {
    {
        testing::TestGameServices services;
        services.platform.networkReachable = true;
        EXPECT_EQ(Analytics::Connection(), 1);
        services.platform.networkReachable = false;
        EXPECT_EQ(Analytics::Connection(), 0);
    }
    // The block above has ended, so its services are gone and this driver runs without them.
    engine::HeadlessDriver bare;
    EXPECT_EQ(Analytics::Connection(), 0);
}

// Records what reached it; throws on the calls named in `failing` ("log", "flush", "custom").
class RecordingAnalytics final : public engine::EventAnalyticsSdk, public engine::AnalyticsService {
  public:
    void LogEvent(const std::string& name, const engine::EventParameters&) override {
        Record("log", name);
    }
    void Flush() override { Record("flush", ""); }
    void CustomEvent(const std::string& name, const engine::EventParameters&) override {
        Record("custom", name);
    }

    std::set<std::string> failing;
    // Makes the throw an int instead of a std::runtime_error, to reach the branch of Guarded that
    // catches everything else.
    bool throwsNonStandard = false;
    // Shared by both interfaces, so one list shows the order of calls across the two services.
    std::vector<std::string> calls;

  private:
    // Throws before it records, so the list holds only the calls that succeeded. An event is noted
    // with its name, as in "log mini_level_start", and a flush as plain "flush".
    void Record(const std::string& call, const std::string& name) {
        if (failing.contains(call)) {
            if (throwsNonStandard) {
                throw 42;
            }
            throw std::runtime_error{"offline"};
        }
        calls.push_back(name.empty() ? call : call + " " + name);
    }
};

TEST(AnalyticsFailures, AThrowingServiceIsDroppedLoggedOnceAndReportsNothingElse) {
    testing::TestGameServices services;
    auto& sdk = services.runServices().Install(std::make_unique<RecordingAnalytics>());
    // "flush" is left out on purpose: if a flush followed the failed event, it would succeed and
    // show up in the calls.
    sdk.failing = {"log", "custom"};
    engine::ScopedLogCapture log;

    Analytics::LevelStart(DifficultLevel::Hard, 4);
    Analytics::LevelFinish(DifficultLevel::Hard, 4, false);
    Analytics::Lose(DifficultLevel::Hard, 4, 1.5f);
    Analytics::MiniGame();
    // The event that failed is not flushed, nor handed to the other service.
    EXPECT_TRUE(sdk.calls.empty());
    // Four failed reports give two warnings, one for each service. The origin is that of the first
    // failure: Lose goes through LogEventString and is named, while the later failure of MiniGame
    // stays silent.
    EXPECT_EQ(
        log.Lines(),
        (std::vector<engine::LogLine>{
            {engine::LogLevel::Warning,
             "Analytics::LogEvent : the event-analytics SDK failed (offline); its reports are "
             "dropped, later failures unlogged"},
            {engine::LogLevel::Warning,
             "Analytics::LogEventString : the engine's analytics service failed (offline); its "
             "reports are "
             "dropped, later failures unlogged"}}));

    // A service that recovers is used again; one whose flush alone fails keeps the event.
    sdk.failing = {"flush"};
    // Now only the flush fails, and with an int. LevelStart's event is recorded before its flush
    // throws, and the log stays at two lines because this world's flag for the SDK is already set.
    sdk.throwsNonStandard = true;
    Analytics::LevelStart(DifficultLevel::Normal, 2);
    Analytics::ClassicGame();
    EXPECT_EQ(sdk.calls, (std::vector<std::string>{"log mini_level_start", "custom ClassicGame"}));
    EXPECT_EQ(log.Lines().size(), 2u);

    // The game goes on: frames keep running.
    services.driver.Step();
}

TEST(AnalyticsFailures, AFirstFailureInALaterWorldIsLoggedAgain) {
    // Each round builds its own services and so its own world with unset flags. Two failing
    // reports give one warning in each round; flags shared between worlds would leave the second
    // round's log empty.
    for (int world = 0; world < 2; ++world) {
        testing::TestGameServices services;
        auto& sdk = services.runServices().Install(std::make_unique<RecordingAnalytics>());
        sdk.failing = {"log"};
        sdk.throwsNonStandard = true;
        engine::ScopedLogCapture log;
        Analytics::Booster(BoosterResult::Hint);
        Analytics::Booster(BoosterResult::Hint);
        EXPECT_EQ(log.Lines(),
                  (std::vector<engine::LogLine>{
                      {engine::LogLevel::Warning,
                       "Analytics::LogEvent : the event-analytics SDK failed (an unknown "
                       "error); its reports are dropped, later failures unlogged"}}));
    }
}

TEST(AnalyticsFailures, MissingServicesAndAMissingWorldAreHarmlessAndSilent) {
    // A world left current by something else would make the first round below test the wrong case,
    // so the test stops here if there is one.
    ASSERT_EQ(engine::World::TryCurrent(), nullptr);
    engine::ScopedLogCapture log;
    // Goes through each of the three logging methods, so the paths to both services are covered.
    const auto reportEverything = [] {
        Analytics::LevelStart(DifficultLevel::Normal, 1);
        Analytics::LevelFinish(DifficultLevel::Normal, 1, true);
        Analytics::RateUs(RatePlacement::RatePopup);
        Analytics::Win(DifficultLevel::Normal, 1, 3.0f);
        Analytics::BuyPet("dog");
    };
    // The first round finds no world. The second, inside the block below, finds a world in which
    // no analytics service was installed. The log capture spans both.
    reportEverything();
    {
        testing::TestGameServices services;
        reportEverything();
        services.driver.Step();
    }
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
}  // namespace pawpair
