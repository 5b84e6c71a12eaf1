/*
 * Tallies level records and prints them as two tables and a line of totals. Add puts each record
 * into the band of its level, the row of its strategy and the running totals, keeping only the
 * time left as a separate value per run. Print then derives rates and medians from those tallies
 * without changing them, so it can be called between calls of Add.
 */
#include "app/sim_summary.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace pawpair::app {
namespace {

// More levels than this are shown in bands, so that the table stays readable.
constexpr int32_t kMostRows = 30;

template <class... Values>
std::string Format(const char* format, Values... values) {
    // snprintf cuts a longer line at 199 characters and still terminates it, so a format must stay
    // below that.
    char line[200];
    std::snprintf(line, sizeof line, format, values...);
    return line;
}

// Takes a copy because sorting reorders it. With an even count the two middle values are averaged:
// 0, 10, 20, 40 gives 15.
double Median(std::vector<float> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

}  // namespace

// Rounds the number of levels divided by kMostRows up: levels 1 to 30 give a band of 1, 1 to 31 a
// band of 2, and 1 to 100 a band of 4, which makes 25 rows.
Summary::Summary(int32_t from, int32_t to)
    : from_{from}, to_{to}, band_{(to - from + kMostRows) / kMostRows} {}

void Summary::Add(const LevelRecord& record) {
    // The integer division finds the band's first level: with from_ 1 and bands of 4, level 39
    // gives 1 + 38 / 4 * 4 = 37. A level below from_ would not fit this scheme.
    Band& band = bands_[from_ + (record.key.level - from_) / band_ * band_];
    ++band.runs;
    band.won += record.won ? 1 : 0;
    band.timeLeft.push_back(static_cast<float>(record.timeLeft));
    Strategy& strategy = strategies_[record.strategy];
    ++strategy.levels;
    strategy.reshuffles += record.reshuffles;
    ++runs_;
    won_ += record.won ? 1 : 0;
    pairs_ += record.pairs;
    misses_ += record.misses;
    used_.hint += record.boostersUsed.hint;
    used_.shuffle += record.boostersUsed.shuffle;
    used_.time += record.boostersUsed.time;
    secondsPlayed_ += record.timeUsed;
}

void Summary::PrintLevels(std::ostream& out) const {
    out << Format("%-13s %6s %6s %9s %17s\n", band_ == 1 ? "level" : "levels", "runs", "won",
                  "win rate", "median time left");
    for (const auto& [start, band] : bands_) {
        // The last band may reach past the final level, so its end is clipped to to_.
        const std::string name = band_ == 1 ? std::to_string(start)
                                            : std::to_string(start) + "-" +
                                                  std::to_string(std::min(start + band_ - 1, to_));
        // A band exists only once Add has counted a run in it, so the division never meets zero.
        // The number and its unit together fill the header's widths: 7 + 2 = 9 and 15 + 2 = 17.
        out << Format("%-13s %6d %6d %7.1f %% %15.1f s\n", name.c_str(), band.runs, band.won,
                      100.0 * band.won / band.runs, Median(band.timeLeft));
    }
}

void Summary::PrintStrategies(std::ostream& out) const {
    out << Format("%-13s %6s %11s %10s\n", "strategy", "levels", "reshuffles", "per level");
    for (const auto& [strategy, row] : strategies_) {
        // A string_view need not end in a null, which %s requires; the temporary string lives
        // until Format has returned.
        out << Format("%-13s %6d %11d %10.2f\n", std::string{StrategyName(strategy)}.c_str(),
                      row.levels, row.reshuffles, static_cast<double>(row.reshuffles) / row.levels);
    }
}

void Summary::Print(std::ostream& out) const {
    if (runs_ == 0) {
        out << "no runs\n";
        return;
    }
    PrintLevels(out);
    out << "\n";
    PrintStrategies(out);
    out << "\n"
        << Format(
               "%lld runs, %lld won; %lld pairs, %lld misses; boosters: %d hints, %d shuffles, "
               "%d extra times; %.0f s of play\n",
               static_cast<long long>(runs_), static_cast<long long>(won_),
               static_cast<long long>(pairs_), static_cast<long long>(misses_), used_.hint,
               used_.shuffle, used_.time, secondsPlayed_);
}

}  // namespace pawpair::app
