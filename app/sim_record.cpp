/*
 * Lists the runs that the options ask for and carries their records to JSON and back. ToJson and
 * RecordFromJson must agree on every key and spelling; both take the names of strategies and
 * policies from the same tables, searched by value for writing and by text for reading. Reading is
 * strict: a missing key, a wrong type or an unknown name gives no record at all rather than one
 * partly filled.
 */
#include "app/sim_record.h"

#include <array>
#include <cmath>
#include <utility>

namespace pawpair::app {
namespace {

// Serves both directions. A strategy left out of this table would be written as "unknown", and
// RecordFromJson would then refuse that record. The array size has to grow with the list.
constexpr std::array<std::pair<GameStrategy, std::string_view>, 9> kStrategyNames = {{
    {GameStrategy::Normal, "Normal"},
    {GameStrategy::Bottom, "Bottom"},
    {GameStrategy::Top, "Top"},
    {GameStrategy::Left, "Left"},
    {GameStrategy::Right, "Right"},
    {GameStrategy::LeftAndRight, "LeftAndRight"},
    {GameStrategy::TopAndBottom, "TopAndBottom"},
    {GameStrategy::XCenter, "XCenter"},
    {GameStrategy::YCenter, "YCenter"},
}};

// The same spellings that --boosters takes on the command line.
constexpr std::array<std::pair<BoosterPolicy, std::string_view>, 2> kPolicyNames = {{
    {BoosterPolicy::Never, "never"},
    {BoosterPolicy::WhenStuck, "when-stuck"},
}};

// The text must match exactly, including case; no match gives nullopt, which the reader treats as
// a bad record.
template <class Value, size_t N>
std::optional<Value> ValueNamed(const std::array<std::pair<Value, std::string_view>, N>& names,
                                std::string_view name) {
    for (const auto& [value, text] : names) {
        if (text == name) {
            return value;
        }
    }
    return std::nullopt;
}

template <class Value, size_t N>
std::string_view NameOf(const std::array<std::pair<Value, std::string_view>, N>& names,
                        Value value) {
    for (const auto& [named, text] : names) {
        if (named == value) {
            return text;
        }
    }
    return "unknown";
}

}  // namespace

// Level by level, with the runs of a level together. The order matters because a share picks runs
// by their index here: for levels 1 to 2 with 3 runs each, share 1/3 takes indices 1 and 4, which
// are run 1 of level 1 and run 1 of level 2.
std::vector<RunKey> RunKeys(const SimOptions& options) {
    std::vector<RunKey> keys;
    for (int32_t level = options.from; level <= options.to; ++level) {
        for (int32_t run = 0; run < options.runs; ++run) {
            keys.push_back({level, run});
        }
    }
    return keys;
}

std::string_view StrategyName(GameStrategy strategy) {
    return NameOf(kStrategyNames, strategy);
}

// 1.23456 becomes 1234.56, then 1235, then 1.235.
double RoundToMilliseconds(double seconds) {
    return std::round(seconds * 1000) / 1000;
}

// The ordered type keeps the keys in the order written here, where the plain json type would sort
// them.
nlohmann::ordered_json ToJson(const LevelRecord& record) {
    return {
        {"level", record.key.level},
        {"run", record.key.run},
        {"difficulty", ToString(record.difficulty)},
        {"strategy", StrategyName(record.strategy)},
        {"think", record.player.thinkMean},
        {"spread", record.player.thinkSpread},
        {"miss", record.player.missRate},
        {"boosters", NameOf(kPolicyNames, record.player.boosters)},
        {"stuck", record.player.stuckSeconds},
        {"pairs", record.pairs},
        {"misses", record.misses},
        {"reshuffles", record.reshuffles},
        {"boostersUsed",
         {{"hint", record.boostersUsed.hint},
          {"shuffle", record.boostersUsed.shuffle},
          {"time", record.boostersUsed.time}}},
        {"matchTime", record.matchTime},
        {"timeUsed", record.timeUsed},
        {"timeLeft", record.timeLeft},
        {"result", record.won ? "won" : "lost"},
    };
}

// Every lookup uses at(), which throws on a missing key or on something that is not an object, and
// get() throws on a wrong type; the single catch turns all of these into nullopt. Extra keys are
// ignored.
std::optional<LevelRecord> RecordFromJson(const nlohmann::json& json) {
    try {
        LevelRecord record;
        record.key = {json.at("level").get<int32_t>(), json.at("run").get<int32_t>()};
        const std::string difficulty = json.at("difficulty").get<std::string>();
        // Other names have to be refused here, because the choice below takes whatever is not Hard
        // as Normal.
        if (difficulty != ToString(DifficultLevel::Normal) &&
            difficulty != ToString(DifficultLevel::Hard)) {
            return std::nullopt;
        }
        record.difficulty = difficulty == ToString(DifficultLevel::Hard) ? DifficultLevel::Hard
                                                                         : DifficultLevel::Normal;
        const std::optional<GameStrategy> strategy =
            ValueNamed(kStrategyNames, json.at("strategy").get<std::string>());
        const std::optional<BoosterPolicy> policy =
            ValueNamed(kPolicyNames, json.at("boosters").get<std::string>());
        const std::string result = json.at("result").get<std::string>();
        // Checked before the two optionals are dereferenced.
        if (!strategy || !policy || (result != "won" && result != "lost")) {
            return std::nullopt;
        }
        record.strategy = *strategy;
        record.player = {.thinkMean = json.at("think").get<double>(),
                         .thinkSpread = json.at("spread").get<double>(),
                         .missRate = json.at("miss").get<double>(),
                         .boosters = *policy,
                         .stuckSeconds = json.at("stuck").get<double>()};
        record.pairs = json.at("pairs").get<int32_t>();
        record.misses = json.at("misses").get<int32_t>();
        record.reshuffles = json.at("reshuffles").get<int32_t>();
        const nlohmann::json& used = json.at("boostersUsed");
        // Filled by position, not by name, so the order hint, shuffle, time matters.
        record.boostersUsed = {used.at("hint").get<int32_t>(), used.at("shuffle").get<int32_t>(),
                               used.at("time").get<int32_t>()};
        record.matchTime = json.at("matchTime").get<double>();
        record.timeUsed = json.at("timeUsed").get<double>();
        record.timeLeft = json.at("timeLeft").get<double>();
        record.won = result == "won";
        return record;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace pawpair::app
