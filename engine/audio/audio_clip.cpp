#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <utility>

namespace pawpair::engine {

// A rate below 1 would make the length meaningless; it is taken as 1 sample per second.
AudioClip::AudioClip(std::string name, int sampleRate, std::vector<float> samples)
    : name_{std::move(name)}, sampleRate_{std::max(sampleRate, 1)}, samples_{std::move(samples)} {}

float AudioClip::lengthSeconds() const {
    return static_cast<float>(static_cast<double>(samples_.size()) / sampleRate_);
}

}  // namespace pawpair::engine
