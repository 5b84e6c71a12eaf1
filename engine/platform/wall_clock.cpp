/*
 * Reads the system clock once and derives both the ticks and the local offset from that reading,
 * so the two belong to the same moment.
 */
#include "engine/platform/wall_clock.h"

#include <chrono>
#include <ctime>

namespace pawpair::engine {
namespace {

using Ticks = std::chrono::duration<int64_t, std::ratio<1, kTicksPerSecond>>;

// Ticks from 0001-01-01 to the Unix epoch.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

}  // namespace

DateTimeOffset WallClock::Now() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_gmtoff is in seconds east of UTC: 20700 gives 345 minutes.
    return {kUnixEpochTicks + std::chrono::floor<Ticks>(now.time_since_epoch()).count(),
            static_cast<int32_t>(local.tm_gmtoff / 60)};
}

}  // namespace pawpair::engine
