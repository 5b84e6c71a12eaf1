/*
 * Writes events through JsonLinesAnalytics into a temporary folder and reads the file back as
 * parsed JSON. One test follows lines from the buffer to the file, by Flush and by destruction;
 * the other makes the file impossible to open and checks the logged error.
 */
#include "engine/sdk/analytics/json_lines_analytics.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace pawpair::engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class AnalyticsFile : public testing::Test {
  protected:
    void SetUp() override {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        // The process id and test name keep tests running at the same time apart.
        folder_ = fs::temp_directory_path() /
                  ("pawpair-analytics-" + std::to_string(::getpid()) + "-" + test->name());
        // Clears what a killed run with the same process id may have left, since the log appends
        // to an existing file.
        fs::remove_all(folder_);
        file_ = folder_ / "analytics.jsonl";
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Every line parsed; a line that is not JSON fails the test.
    std::vector<json> Lines() const {
        std::vector<json> lines;
        std::ifstream in{file_};
        for (std::string line; std::getline(in, line);) {
            EXPECT_TRUE(json::accept(line)) << line;
            // Checked again because EXPECT_TRUE does not stop the test and parse would throw on a
            // bad line.
            if (json::accept(line)) {
                lines.push_back(json::parse(line));
            }
        }
        return lines;
    }

    fs::path folder_;
    fs::path file_;
};

TEST_F(AnalyticsFile, EventsAreBufferedThenAppendedAsJsonLinesOnFlushAndAtQuit) {
    {
        JsonLinesAnalytics analytics{file_};
        analytics.LogEvent("classic_level_start", {{"level", 4}});
        analytics.CustomEvent("Lose", {{"Level_Hard_7", "12.5"}});
        EXPECT_FALSE(fs::exists(file_));

        analytics.Flush();
        auto lines = Lines();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0]["service"], "events");
        EXPECT_EQ(lines[0]["event"], "classic_level_start");
        EXPECT_EQ(lines[0]["parameters"], (json{{"level", 4}}));
        EXPECT_TRUE(lines[0]["time_ms"].is_number_integer());
        EXPECT_EQ(lines[1]["service"], "engine");
        EXPECT_EQ(lines[1]["event"], "Lose");
        EXPECT_EQ(lines[1]["parameters"], (json{{"Level_Hard_7", "12.5"}}));

        analytics.CustomEvent("MiniGame", {});
        // The bytes 0xff and 0xfe never occur in valid UTF-8, so this line exercises the
        // replacement of bad text.
        analytics.LogEvent("rate_us", {{"placement", "win_popup\xff\xfe"}});
    }
    // Nothing flushed the last two events explicitly; the destructor did at the end of the scope.
    // Four lines, not six, also show that the first Flush emptied the buffer.
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2]["event"], "MiniGame");
    EXPECT_EQ(lines[2]["parameters"], json::object());
    EXPECT_TRUE(lines[3]["parameters"]["placement"].get<std::string>().starts_with("win_popup"));
}

TEST_F(AnalyticsFile, AFileThatCannotBeWrittenIsAnErrorLine) {
    // A folder standing at the file's own path makes opening it for writing fail, whatever the
    // user's permissions.
    fs::create_directories(file_);
    JsonLinesAnalytics analytics{file_};
    analytics.LogEvent("booster", {{"result", "hint"}});
    ScopedLogCapture log;
    analytics.Flush();
    EXPECT_EQ(
        log.Lines(),
        (std::vector<LogLine>{{LogLevel::Error, "JsonLinesAnalytics::Flush : cannot append to " +
                                                    file_.string() + "; 1 event dropped"}}));
}

}  // namespace
}  // namespace pawpair::engine
