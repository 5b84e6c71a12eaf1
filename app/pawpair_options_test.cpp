/*
 * Pins down what ParseAppOptions makes of a command line: the defaults, both ways of giving a
 * value, and the exact words of each refusal. The parser only records what it reads and opens
 * nothing, so the paths used here need not exist.
 */
#include "app/pawpair_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pawpair::app {
namespace {

// Takes a vector so that the tests can pass a braced list, which a span cannot be built from here.
// It lives until the parse is over, and AppOptions keeps no views into it.
ParsedAppOptions Parse(std::vector<std::string_view> args) {
    return ParseAppOptions(args);
}

TEST(PawpairOptions, AWindowWhereTheHomeScreenDecidesByDefault) {
    const ParsedAppOptions parsed = Parse({});
    // Stops the test on a failure, since the line below reads through the optional.
    ASSERT_TRUE(parsed.options) << parsed.error;
    const AppOptions& options = *parsed.options;
    EXPECT_EQ(options.play, std::nullopt);
    EXPECT_FALSE(options.headless);
    EXPECT_FALSE(options.fullscreen);
    EXPECT_FALSE(options.mute);
    EXPECT_EQ(options.width, 540);
    EXPECT_EQ(options.height, 960);
    // The 540x960 above is then only the headless size; a window ignores it and fits the desktop.
    EXPECT_FALSE(options.sized) << "a window fits the desktop";
    EXPECT_EQ(options.dataDir, std::nullopt);
    EXPECT_EQ(options.seed, std::nullopt);
    EXPECT_EQ(options.script, std::nullopt);
    EXPECT_EQ(options.ads, engine::AdFill::Always);
}

TEST(PawpairOptions, ReadsEveryOptionInBothForms) {
    // Mixes both forms, with a space inside a path and the largest 64-bit seed. Help and version
    // are set along with the rest because the parser only records them; which one is answered
    // first is up to the caller.
    const ParsedAppOptions parsed = Parse(
        {"--play", "hard", "--data-dir=/tmp/pp data", "--size", "1080x1920", "--fullscreen",
         "--seed=18446744073709551615", "--mute", "--headless", "--script", "play.txt", "--version",
         "--help", "--ads", "flaky", "--clock", "2026-03-29T01:59:59.5000000+01:00"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    const AppOptions& options = *parsed.options;
    EXPECT_EQ(options.play, DifficultLevel::Hard);
    EXPECT_EQ(options.dataDir, std::filesystem::path{"/tmp/pp data"});
    EXPECT_EQ(options.width, 1080);
    EXPECT_EQ(options.height, 1920);
    EXPECT_TRUE(options.sized);
    EXPECT_TRUE(options.fullscreen);
    EXPECT_EQ(options.seed, 18446744073709551615u);
    EXPECT_TRUE(options.mute);
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.script, std::filesystem::path{"play.txt"});
    EXPECT_TRUE(options.version);
    EXPECT_TRUE(options.help);
    EXPECT_EQ(options.ads, engine::AdFill::Flaky);
    EXPECT_EQ(Parse({"--ads=never"}).options->ads, engine::AdFill::Never);
    ASSERT_TRUE(options.clock);
    // Compared as text after formatting it back, so the half second and the +01:00 offset must
    // both survive, not just the same instant.
    EXPECT_EQ(engine::FormatRoundTrip(*options.clock), "2026-03-29T01:59:59.5000000+01:00");

    // The last of three choices wins, whichever form each was given in.
    EXPECT_EQ(Parse({"--play=normal", "--play", "hard", "--play", "normal"}).options->play,
              DifficultLevel::Normal);
}

TEST(PawpairOptions, ExplainsABadCommandLine) {
    struct Case {
        std::vector<std::string_view> args;
        std::string error;
    };
    // The less obvious rows: a switch given a value is unknown as a whole, --size=0x960 is not
    // hexadecimal but a width of 0, and a --script without its value is reported ahead of the rule
    // that --headless needs one. The last seed but one is a single step above the largest allowed.
    const Case cases[] = {
        {{"--window"}, "unknown argument '--window'"},
        {{"hard"}, "unknown argument 'hard'"},
        {{"--ads", "sometimes"}, "--ads is always, never or flaky, not 'sometimes'"},
        {{"--mute=yes"}, "unknown argument '--mute=yes'"},
        {{"--play"}, "--play needs a value"},
        {{"--clock", "2026-12-24 18:00"},
         "--clock wants an instant in the round-trip form, as 2026-12-24T18:00:00.0000000+01:00, "
         "not '2026-12-24 18:00'"},
        {{"--headless", "--script"}, "--script needs a value"},
        {{"--headless", "--seed", "3"},
         "--headless needs --script FILE: without a window only a script can play"},
        {{"--play", "easy"}, "--play is normal or hard, not 'easy'"},
        {{"--play="}, "--play is normal or hard, not ''"},
        {{"--data-dir="}, "--data-dir needs a path"},
        {{"--script", ""}, "--script needs a path"},
        {{"--size", "540"}, "--size wants WxH, each from 1 to 8192 (as 540x960), not '540'"},
        {{"--size=0x960"}, "--size wants WxH, each from 1 to 8192 (as 540x960), not '0x960'"},
        {{"--size=540x-960"}, "--size wants WxH, each from 1 to 8192 (as 540x960), not '540x-960'"},
        {{"--size=540x9000"}, "--size wants WxH, each from 1 to 8192 (as 540x960), not '540x9000'"},
        {{"--size=540X960"}, "--size wants WxH, each from 1 to 8192 (as 540x960), not '540X960'"},
        {{"--seed", "-1"}, "--seed wants a whole number from 0, not '-1'"},
        {{"--seed", "18446744073709551616"},
         "--seed wants a whole number from 0, not '18446744073709551616'"},
        {{"--seed", "12a"}, "--seed wants a whole number from 0, not '12a'"},
    };
    for (const Case& c : cases) {
        const ParsedAppOptions parsed = Parse(c.args);
        EXPECT_FALSE(parsed.options) << c.error;
        // The whole message is compared, so a change of wording in the parser has to be made in
        // the table as well.
        EXPECT_EQ(parsed.error, c.error);
    }
}

}  // namespace
}  // namespace pawpair::app
