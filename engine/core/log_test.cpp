/*
 * Checks that a capture keeps lines from the sink installed before it, and puts that sink back
 * when its block ends.
 */
#include "engine/core/log.h"

#include <gtest/gtest.h>

namespace pawpair::engine {
namespace {

TEST(Log, CaptureCollectsLinesAndRestoresThePreviousSink) {
    std::vector<LogLine> outer;
    Log::Sink before = Log::SetSink([&](LogLevel level, std::string_view message) {
        outer.push_back({level, std::string{message}});
    });
    {
        ScopedLogCapture capture;
        Log::Warning("inner");
        Log::Error("second");
        EXPECT_EQ(capture.Lines(), (std::vector<LogLine>{{LogLevel::Warning, "inner"},
                                                         {LogLevel::Error, "second"}}));
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "second"));
        EXPECT_FALSE(capture.Contains(LogLevel::Information, "second"));
    }
    Log::Info("outer");
    // The sink writes to outer by reference, so it is removed before outer goes out of scope.
    Log::SetSink(std::move(before));
    EXPECT_EQ(outer, (std::vector<LogLine>{{LogLevel::Information, "outer"}}));
}

}  // namespace
}  // namespace pawpair::engine
