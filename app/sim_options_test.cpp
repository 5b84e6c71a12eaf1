/*
 * Pins down the options that command lines produce and the exact messages for bad ones. The first
 * two tests call ParseSimOptions through a small helper; the last goes through RunSim to check the
 * exit codes and which stream gets the text. The messages are compared word for word, so rewording
 * one in the parser means changing it here too.
 */
#include "app/sim_options.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/pawpair_app.h"
#include "app/sim_app.h"

namespace pawpair::app {
namespace {

// A vector can be written as a braced list at each call and converts to the span that the parser
// takes. The views point at string literals, which outlive it.
ParsedSimOptions Parse(std::vector<std::string_view> args) {
    return ParseSimOptions(args);
}

// Mixes the spellings "--to 40" and "--to=40" on purpose in one command line, and gives nearly
// every option a value other than its default, so that an option that was ignored would show.
TEST(SimOptions, ReadsEveryOptionAndTheTwoWaysOfNamingLevels) {
    const ParsedSimOptions parsed = Parse({"--from",
                                           "12",
                                           "--to=40",
                                           "--difficulty",
                                           "hard",
                                           "--seed",
                                           "7",
                                           "--runs",
                                           "5",
                                           "--jobs",
                                           "3",
                                           "--json",
                                           "out.json",
                                           "--think",
                                           "1.5",
                                           "--spread=0.25",
                                           "--miss",
                                           "0.05",
                                           "--boosters",
                                           "when-stuck",
                                           "--stuck",
                                           "6",
                                           "--home-every",
                                           "10"});
    // Stops the test here when parsing failed, since the next line dereferences the options; the
    // parser's message says why.
    ASSERT_TRUE(parsed.options) << parsed.error;
    const SimOptions& options = *parsed.options;
    EXPECT_EQ(options.from, 12);
    EXPECT_EQ(options.to, 40);
    EXPECT_EQ(options.difficulty, DifficultLevel::Hard);
    EXPECT_EQ(options.seed, 7u);
    EXPECT_EQ(options.runs, 5);
    EXPECT_EQ(options.jobs, 3);
    EXPECT_EQ(options.json, std::filesystem::path{"out.json"});
    EXPECT_DOUBLE_EQ(options.player.thinkMean, 1.5);
    EXPECT_DOUBLE_EQ(options.player.thinkSpread, 0.25);
    EXPECT_DOUBLE_EQ(options.player.missRate, 0.05);
    EXPECT_EQ(options.player.boosters, BoosterPolicy::WhenStuck);
    EXPECT_DOUBLE_EQ(options.player.stuckSeconds, 6);
    EXPECT_EQ(options.homeEvery, 10);
    EXPECT_FALSE(options.share);

    // Held as a value of its own, because the parse result it comes from is gone at the end of the
    // statement.
    const SimOptions levels = *Parse({"--levels", "25"}).options;
    EXPECT_EQ(levels.from, 1);
    EXPECT_EQ(levels.to, 25);
    const SimOptions one = *Parse({"--from", "9"}).options;
    EXPECT_EQ(one.to, 9) << "--from alone is one level";
    // The highest index that three shares allow; 3/3 is among the refused cases below.
    const SimOptions share = *Parse({"--share", "2/3"}).options;
    ASSERT_TRUE(share.share);
    EXPECT_EQ(share.share->index, 2);
    EXPECT_EQ(share.share->count, 3);
}

// Each case breaks one rule and expects the whole message. "nan" checks that a value which fails
// no comparison is still refused, and "1000" is a proper whole number that only the ceiling on
// jobs stops, while "0" is refused by the lower limit with a different message.
TEST(SimOptions, ExplainsABadCommandLine) {
    const struct {
        std::vector<std::string_view> args;
        std::string error;
    } cases[] = {
        {{"--levels", "0"}, "--levels wants a whole number from 1, not '0'"},
        {{"--levels", "5", "--from", "2"},
         "--levels and --from/--to name the levels twice: give one of them"},
        {{"--from", "8", "--to", "3"}, "--from 8 comes after --to 3"},
        {{"--difficulty", "easy"}, "--difficulty is normal or hard, not 'easy'"},
        {{"--think", "-1"}, "--think wants a number from 0 to 600, not '-1'"},
        {{"--think", "nan"}, "--think wants a number from 0 to 600, not 'nan'"},
        {{"--miss", "1"}, "--miss wants a number from 0 to 0.95, not '1'"},
        {{"--boosters", "always"}, "--boosters is never or when-stuck, not 'always'"},
        {{"--jobs", "0"}, "--jobs wants a whole number from 1, not '0'"},
        {{"--jobs", "1000"}, "--jobs is at most 256, not '1000'"},
        {{"--share", "3/3"}, "--share wants K/J with 0 <= K < J <= 256, not '3/3'"},
        {{"--json", ""}, "--json needs a path"},
        {{"--runs"}, "--runs needs a value"},
        {{"--speed", "2"}, "unknown argument '--speed'"},
    };
    for (const auto& [args, error] : cases) {
        const ParsedSimOptions parsed = Parse(args);
        // The expected message is printed on failure to tell which case of the table it was.
        EXPECT_FALSE(parsed.options) << error;
        EXPECT_EQ(parsed.error, error);
    }
}

// Runs the whole program entry on string streams, so it covers what follows the parsing: the
// program's name before the message, and the usage text after it.
TEST(SimOptions, ABadCommandLineExitsWithTheGamesUsageCode) {
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunSim(std::vector<std::string_view>{"--runs", "many"}, {out, err, false, ""}),
              kExitUsage);
    // Only the beginning is compared, because the rest of the usage text follows.
    EXPECT_TRUE(err.str().starts_with(
        "pawpair-sim: --runs wants a whole number from 1, not 'many'\n\nusage: pawpair-sim"))
        << err.str();
    // Nothing may reach standard output on an error. The exact comparison with the usage text
    // below also relies on this, as both runs share the stream.
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(RunSim(std::vector<std::string_view>{"--help"}, {out, err, false, ""}), kExitOk);
    EXPECT_EQ(out.str(), kSimUsage);
}

}  // namespace
}  // namespace pawpair::app
