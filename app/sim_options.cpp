/*
 * Turns the command line into a SimOptions or one message saying what is wrong with it.
 * ReadArguments hands over the arguments one by one; a switch sets the help flag, and a valued
 * option goes through SetValue, which picks the reader and the range for its name. The three
 * options that name levels wait in Reading until every argument has been seen, because how they
 * combine does not depend on their order. ParseSimOptions then settles the range of levels and
 * returns either the options or the message, not both.
 */
#include "app/sim_options.h"

#include <array>
#include <cmath>
#include <sstream>
#include <utility>

#include "app/parse_number.h"

namespace pawpair::app {

// The defaults and the 15 s in this text are typed by hand, so a change to SimOptions or
// PlayerModel has to be repeated here. The extern declaration in the header is what gives this
// const its external linkage.
const std::string_view kSimUsage =
    "usage: pawpair-sim [--levels N | --from A --to B] [--difficulty normal|hard] [--seed S]\n"
    "                   [--runs K] [--jobs J] [--json FILE] [--think MEAN] [--spread SIGMA]\n"
    "                   [--miss RATE] [--boosters never|when-stuck] [--stuck SECONDS]\n"
    "                   [--home-every N] [--help]\n"
    "Plays the game headless, level after level, as a modelled player tapping pairs.\n"
    "  --levels N       levels 1 to N (default 10)\n"
    "  --from A --to B  levels A to B\n"
    "  --difficulty D   normal (default) or hard\n"
    "  --seed S         the seed of every deal and every player (default 1): the same seed gives\n"
    "                   the same records whatever --jobs is\n"
    "  --runs K         players per level (default 1), each on a fresh profile\n"
    "  --jobs J         processes to spread the runs over (default 1)\n"
    "  --json FILE      one JSON record a line per run: level, strategy, pairs, reshuffles,\n"
    "                   boosters used, time used, time left, result\n"
    "  --think MEAN     mean seconds to find a pair, log-normal (default 1.5); 0 taps as soon\n"
    "                   as the board takes taps\n"
    "  --spread SIGMA   standard deviation of the think time's logarithm (default 0.5)\n"
    "  --miss RATE      share of attempts that tap a wrong tile, 0 to 1 (default 0)\n"
    "  --boosters P     never (default), or when-stuck: a hint (else a shuffle) once a pair\n"
    "                   takes longer than --stuck seconds to find, extra time below 15 s left\n"
    "  --stuck SECONDS  (default 8)\n"
    "  --home-every N   visit the home screen before every Nth run (default 0: never)\n"
    "  --share K/J      play only the runs K, K+J, K+2J, ... (from 0) and write their records\n"
    "                   to standard output: what each process of --jobs runs\n"
    "  --help           show this text\n";

namespace {

// One ceiling for both --jobs and the J of --share, so a job count the parent accepts is also one
// its children accept.
constexpr int32_t kMostJobs = 256;

// Names that take no value. ParseSimOptions reads a missing value as --help without looking at the
// name, so a second switch here would need a test of the name there.
constexpr std::array<std::string_view, 1> kSwitches = {"--help"};
// A name added here also needs its own branch in SetValue, since whatever no branch catches there
// is read as --share.
constexpr std::array<std::string_view, 15> kValued = {
    "--levels", "--from",   "--to",   "--difficulty", "--seed",  "--runs",       "--jobs", "--json",
    "--think",  "--spread", "--miss", "--boosters",   "--stuck", "--home-every", "--share"};

// The stream's default format keeps the limits short in messages: 0.95 stays "0.95" and 600 stays
// "600", where std::to_string would write "0.950000".
std::string Text(double number) {
    std::ostringstream text;
    text << number;
    return text.str();
}

// Sets `into` to `value` as a finite real number in [least, most], or says what is wrong.
std::string ReadReal(std::string_view name, std::string_view value, double least, double most,
                     double& into) {
    const std::optional<double> number = ParseNumber<double>(value);
    // Both ends of the range are allowed. The isfinite test is needed for "nan", which compares
    // false with both limits and would otherwise pass.
    if (!number || !std::isfinite(*number) || *number < least || *number > most) {
        return std::string{name} + " wants a number from " + Text(least) + " to " + Text(most) +
               ", not '" + std::string{value} + "'";
    }
    // Written only once the number has passed, so a refused value leaves the default in place.
    into = *number;
    return {};
}

// Splits at the first slash: "2/3" gives index 2 and count 3. Without a slash both stay empty and
// the one check below refuses them.
std::string ReadShare(std::string_view value, std::optional<Share>& into) {
    const size_t slash = value.find('/');
    const std::optional<int32_t> index = slash == std::string_view::npos
                                             ? std::nullopt
                                             : ParseNumber<int32_t>(value.substr(0, slash));
    const std::optional<int32_t> count = slash == std::string_view::npos
                                             ? std::nullopt
                                             : ParseNumber<int32_t>(value.substr(slash + 1));
    // The tests for empty come first because the rest dereference. The index must stay below the
    // count: a run belongs to the share where i % count == index, and i % 3 is 0, 1 or 2, so 3/3
    // would match no run.
    if (!index || !count || *count < 1 || *count > kMostJobs || *index < 0 || *index >= *count) {
        return "--share wants K/J with 0 <= K < J <= " + std::to_string(kMostJobs) + ", not '" +
               std::string{value} + "'";
    }
    into = Share{*index, *count};
    return {};
}

// What has been read so far. The level options are optionals beside the real fields so that
// "given" can be told from "left at its default", which the check for naming the levels twice
// needs.
struct Reading {
    SimOptions options;
    std::optional<int32_t> levels;
    std::optional<int32_t> from;
    std::optional<int32_t> to;
};

// Stores one valued option in `reading` and returns an empty string, or the message of what is
// wrong with the value.
std::string SetValue(Reading& reading, std::string_view name, std::string_view value) {
    SimOptions& options = reading.options;
    PlayerModel& player = options.player;
    if (name == "--levels" || name == "--from" || name == "--to") {
        // The nested conditional yields one of the three optionals itself, not a copy, because all
        // of them are lvalues of the same type.
        return ReadWholeNumber<int32_t>(name, value, 1,
                                        name == "--levels" ? reading.levels
                                        : name == "--from" ? reading.from
                                                           : reading.to);
    }
    if (name == "--difficulty") {
        return ReadChoice(name, value,
                          {{"normal", DifficultLevel::Normal}, {"hard", DifficultLevel::Hard}},
                          options.difficulty);
    }
    if (name == "--seed") {
        return ReadWholeNumber<uint64_t>(name, value, 0, options.seed);
    }
    if (name == "--runs") {
        return ReadWholeNumber<int32_t>(name, value, 1, options.runs);
    }
    if (name == "--jobs") {
        std::string error = ReadWholeNumber<int32_t>(name, value, 1, options.jobs);
        // The number is already stored when the ceiling is checked; that does no harm, since
        // ParseSimOptions drops the options when there is an error.
        if (error.empty() && options.jobs > kMostJobs) {
            return "--jobs is at most " + std::to_string(kMostJobs) + ", not '" +
                   std::string{value} + "'";
        }
        return error;
    }
    if (name == "--json") {
        if (value.empty()) {
            return "--json needs a path";
        }
        options.json = std::filesystem::path{value};
        return {};
    }
    if (name == "--think") {
        // A mean of 0 is allowed because ThinkSeconds returns early for it and never takes its
        // logarithm.
        return ReadReal(name, value, 0, 600, player.thinkMean);
    }
    if (name == "--spread") {
        // With a spread of 0 the random part of the think time vanishes and every draw is the
        // mean.
        return ReadReal(name, value, 0, 3, player.thinkSpread);
    }
    if (name == "--miss") {
        // A player who always misses never makes a pair.
        return ReadReal(name, value, 0, 0.95, player.missRate);
    }
    if (name == "--stuck") {
        return ReadReal(name, value, 0.1, 600, player.stuckSeconds);
    }
    if (name == "--boosters") {
        return ReadChoice(
            name, value,
            {{"never", BoosterPolicy::Never}, {"when-stuck", BoosterPolicy::WhenStuck}},
            player.boosters);
    }
    if (name == "--home-every") {
        return ReadWholeNumber<int32_t>(name, value, 0, options.homeEvery);
    }
    // The one name of kValued that no branch above has taken is --share.
    return ReadShare(value, options.share);
}

}  // namespace

ParsedSimOptions ParseSimOptions(std::span<const std::string_view> args) {
    Reading reading;
    // The empty result is spelled std::string{} because the return type of the lambda is deduced
    // and must match that of SetValue.
    std::string error = ReadArguments(args, {kSwitches, kValued}, [&](const Argument& argument) {
        if (!argument.value) {
            reading.options.help = true;
            return std::string{};
        }
        return SetValue(reading, argument.name, *argument.value);
    });
    SimOptions& options = reading.options;
    if (error.empty() && reading.levels && (reading.from || reading.to)) {
        error = "--levels and --from/--to name the levels twice: give one of them";
    } else if (reading.levels) {
        // `from` keeps its default of 1, so --levels 25 plays 1 to 25.
        options.to = *reading.levels;
    } else if (reading.from || reading.to) {
        // --from alone plays one level, --to alone starts at level 1.
        options.from = reading.from.value_or(1);
        // Uses the `from` settled just above: --from 9 gives 9 to 9, and --to 40 gives 1 to 40.
        options.to = reading.to.value_or(options.from);
    }
    // Catches --from 8 --to 3. An earlier error is kept rather than replaced by this one.
    if (error.empty() && options.from > options.to) {
        error = "--from " + std::to_string(options.from) + " comes after --to " +
                std::to_string(options.to);
    }
    // An error wins even when --help was also read, so the caller gets no options then.
    if (!error.empty()) {
        return {std::nullopt, std::move(error)};
    }
    return {reading.options, {}};
}

}  // namespace pawpair::app
