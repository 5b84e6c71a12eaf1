#include "app/sim_player.h"

#include <cmath>
#include <numbers>

namespace pawpair::app {

double ModelledPlayer::Uniform() {
    // The top 53 bits, centred in their step: every value lies strictly inside (0, 1).
    return (static_cast<double>(rng_.NextU64() >> 11) + 0.5) * 0x1.0p-53;
}

double ModelledPlayer::ThinkSeconds() {
    if (model_.thinkMean <= 0) {
        return 0;
    }
    // Box-Muller on our own uniform draws, not a library's distribution, whose draws differ
    // between C++ libraries.
    const double normal =
        std::sqrt(-2 * std::log(Uniform())) * std::cos(2 * std::numbers::pi * Uniform());
    const double sigma = model_.thinkSpread;
    // A log-normal's mean is exp(mu + sigma^2 / 2).
    const double mu = std::log(model_.thinkMean) - sigma * sigma / 2;
    return std::exp(mu + sigma * normal);
}

bool ModelledPlayer::Misses() {
    return model_.missRate > 0 && Uniform() < model_.missRate;
}

int32_t ModelledPlayer::Pick(int32_t count) {
    return rng_.Range(0, count);
}

}  // namespace pawpair::app
