#include "engine/synth/synthesizer.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace pawpair::engine {
namespace {

// A small deterministic noise source, so that the same recipe always sounds the same.
class NoiseSource {
  public:
    explicit NoiseSource(uint32_t seed) : state_{seed * 2654435761u + 1} {}
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_) / 2147483648.0f - 1.0f;
    }

  private:
    uint32_t state_;
};

float WaveAt(Waveform wave, double phase, NoiseSource& noise) {
    const auto p = static_cast<float>(phase);
    switch (wave) {
        case Waveform::Sine:
            return std::sin(2 * std::numbers::pi_v<float> * p);
        case Waveform::Square:
            return p < 0.5f ? 1.0f : -1.0f;
        case Waveform::Triangle:
            return 4 * std::abs(p - 0.5f) - 1;
        case Waveform::Saw:
            return 2 * p - 1;
        case Waveform::Noise:
            return noise.Next();
    }
    return 0;
}

// The sample at `seconds`, in [0, `limit`]. The position is compared while still a float, so
// that no absurd time overflows the integer it becomes.
size_t SampleAt(float seconds, int sampleRate, size_t limit) {
    const float at = std::round(seconds * static_cast<float>(sampleRate));
    if (!(at > 0)) {
        return 0;
    }
    return static_cast<double>(at) < static_cast<double>(limit) ? static_cast<size_t>(at) : limit;
}

// Adds one tone of `layer` that starts `start` seconds in and lasts `length`; the part past the
// end of `out` is left out.
void AddTone(const SoundLayer& layer, float fromHz, float toHz, float start, float length,
             uint32_t seed, int sampleRate, std::vector<float>& out) {
    const size_t first = SampleAt(start, sampleRate, out.size());
    const size_t count = SampleAt(length, sampleRate, out.size() - first);
    const float rate = static_cast<float>(sampleRate);
    // A glide between two pitches is exponential, as the ear hears pitch.
    const bool exponential = fromHz > 0 && toHz > 0;
    const float lowpass =
        layer.lowpassHz > 0 ? 1 - std::exp(-2 * std::numbers::pi_v<float> * layer.lowpassHz / rate)
                            : 1;
    NoiseSource noise{seed};
    double phase = 0;
    float filtered = 0;
    for (size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / rate;
        const float progress = length > 0 ? t / length : 0;
        const float hz = exponential ? fromHz * std::pow(toHz / fromHz, progress)
                                     : fromHz + (toHz - fromHz) * progress;
        filtered += lowpass * (WaveAt(layer.wave, phase, noise) - filtered);
        out[first + i] += filtered * layer.volume * layer.envelope.LevelAt(t, length);
        phase += hz / rate;
        phase -= std::floor(phase);
    }
}

}  // namespace

std::vector<float> Synthesize(const SoundRecipe& recipe, int sampleRate) {
    if (sampleRate < kMinSampleRate || sampleRate > kMaxSampleRate) {
        Log::Error("Synthesize : a sample rate of " + std::to_string(sampleRate) +
                   " per second is out of range; the clip is silent");
        return {};
    }
    const float length = recipe.Length();
    if (!(length <= kMaxSoundSeconds)) {
        Log::Error("Synthesize : a sound of " + std::to_string(length) + " s is cut to " +
                   std::to_string(kMaxSoundSeconds) + " s");
    }
    std::vector<float> samples(
        SampleAt(length, sampleRate,
                 static_cast<size_t>(kMaxSoundSeconds) * static_cast<size_t>(sampleRate)),
        0.0f);
    for (size_t i = 0; i < recipe.layers.size(); ++i) {
        const SoundLayer& layer = recipe.layers[i];
        const auto seed = static_cast<uint32_t>(i + 1);
        if (layer.melody.empty()) {
            AddTone(layer, layer.fromHz, layer.toHz, layer.start, layer.length, seed, sampleRate,
                    samples);
            continue;
        }
        // The melody was checked when the recipe was read.
        for (const MelodyNote& note :
             ParseMelody(layer.melody, layer.bpm).value_or(std::vector<MelodyNote>{})) {
            if (note.hz) {
                AddTone(layer, *note.hz, *note.hz, layer.start + note.start, note.length, seed,
                        sampleRate, samples);
            }
        }
    }
    // NaN, from an infinite pitch or volume, would pass a clamp; it is heard as silence.
    for (float& sample : samples) {
        const float scaled = sample * recipe.volume;
        sample = std::isnan(scaled) ? 0.0f : std::clamp(scaled, -1.0f, 1.0f);
    }
    return samples;
}

std::shared_ptr<const AudioClip> MakeClip(std::string name, const SoundRecipe& recipe,
                                          int sampleRate) {
    return std::make_shared<const AudioClip>(std::move(name), sampleRate,
                                             Synthesize(recipe, sampleRate));
}

std::vector<std::shared_ptr<const AudioClip>> MakeClips(const SoundRecipeBook& book) {
    std::vector<std::shared_ptr<const AudioClip>> clips;
    for (const auto& [name, recipe] : book.sounds) {
        clips.push_back(MakeClip(name, recipe, book.sampleRate));
    }
    return clips;
}

const SoundRecipeBook* LoadSoundRecipes() {
    const auto* book = Resources::LoadData<SoundRecipeBook>("SoundRecipes");
    const auto file = Resources::contentDirectory() / "data" / "SoundRecipes.json";
    std::error_code error;
    // A file that is there but wrong has been reported, naming what is wrong in it.
    if (!book && !std::filesystem::exists(file, error)) {
        Log::Error("LoadSoundRecipes : no sound recipes at " + file.string());
    }
    return book;
}

}  // namespace pawpair::engine
