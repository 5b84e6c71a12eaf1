/*
 * Checks that the local social SDK is ready when its callback runs, and that every activation logs
 * a line.
 */
#include "engine/sdk/social/local_social_sdk.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

namespace pawpair::engine {
namespace {

TEST(LocalSocialSdk, InitializesThenLogsEachActivation) {
    LocalSocialSdk social;
    EXPECT_FALSE(social.IsInitialized());
    int completions = 0;
    social.Initialize([&] {
        ++completions;
        EXPECT_TRUE(social.IsInitialized());
    });
    // Checked right after the call, so the callback must have run before Initialize returned.
    EXPECT_EQ(completions, 1);

    ScopedLogCapture log;
    social.ActivateApp();
    social.ActivateApp();
    // Parentheses choose the count constructor: two equal lines.
    EXPECT_EQ(log.Lines(), (std::vector<LogLine>(2, {LogLevel::Information,
                                                     "LocalSocialSdk::ActivateApp : app "
                                                     "activation"})));
}

}  // namespace
}  // namespace pawpair::engine
