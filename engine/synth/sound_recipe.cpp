#include "engine/synth/sound_recipe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace pawpair::engine {
namespace {

constexpr float kSecondsPerMinute = 60;
constexpr int kMinSampleRate = 8000;
constexpr int kMaxSampleRate = 96000;

struct WaveName {
    std::string_view name;
    Waveform wave;
};
constexpr WaveName kWaveNames[] = {
    {"sine", Waveform::Sine}, {"square", Waveform::Square}, {"triangle", Waveform::Triangle},
    {"saw", Waveform::Saw},   {"noise", Waveform::Noise},
};

[[noreturn]] void Reject(const nlohmann::json& where, const std::string& what) {
    throw nlohmann::json::other_error::create(501, what, &where);
}

std::optional<float> ParseNumber(std::string_view text) {
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

float NonNegative(const nlohmann::json& layer, const char* key, float fallback,
                  const std::string& where) {
    const float value = layer.value(key, fallback);
    if (!(value >= 0)) {
        Reject(layer, where + ": \"" + key + "\" must not be negative");
    }
    return value;
}

SoundLayer ReadLayer(const nlohmann::json& json, const std::string& where) {
    SoundLayer layer;
    const std::string wave = json.value("wave", std::string{"sine"});
    auto known = std::find_if(std::begin(kWaveNames), std::end(kWaveNames),
                              [&](const WaveName& entry) { return entry.name == wave; });
    if (known == std::end(kWaveNames)) {
        Reject(json, where + ": unknown wave \"" + wave + "\"");
    }
    layer.wave = known->wave;
    const float hz = NonNegative(json, "hz", layer.fromHz, where);
    layer.fromHz = NonNegative(json, "from", hz, where);
    layer.toHz = NonNegative(json, "to", layer.fromHz, where);
    layer.start = NonNegative(json, "start", layer.start, where);
    layer.length = NonNegative(json, "length", layer.length, where);
    layer.volume = NonNegative(json, "volume", layer.volume, where);
    layer.envelope.attack = NonNegative(json, "attack", layer.envelope.attack, where);
    layer.envelope.decay = NonNegative(json, "decay", layer.envelope.decay, where);
    layer.envelope.sustain = std::min(NonNegative(json, "sustain", 1, where), 1.0f);
    layer.envelope.release = NonNegative(json, "release", layer.envelope.release, where);
    layer.lowpassHz = NonNegative(json, "lowpass", 0, where);
    layer.melody = json.value("melody", std::string{});
    layer.bpm = NonNegative(json, "bpm", layer.bpm, where);
    if (!layer.melody.empty()) {
        auto notes = layer.bpm > 0 ? ParseMelody(layer.melody, layer.bpm) : std::nullopt;
        if (!notes) {
            Reject(json, where + ": melody \"" + layer.melody + "\" is not a list of notes");
        }
        layer.length = notes->empty() ? 0 : notes->back().start + notes->back().length;
    }
    return layer;
}

}  // namespace

float Envelope::LevelAt(float t, float length) const {
    if (t < 0 || t >= length) {
        return 0;
    }
    float level = sustain;
    if (t < attack) {
        level = t / attack;
    } else if (t < attack + decay) {
        level = 1 + (sustain - 1) * (t - attack) / decay;
    }
    const float left = length - t;
    if (left < release) {
        level *= left / release;
    }
    return level;
}

float SoundRecipe::Length() const {
    float end = 0;
    for (const SoundLayer& layer : layers) {
        end = std::max(end, layer.start + layer.length);
    }
    return end;
}

std::optional<float> NoteFrequency(std::string_view name) {
    // Semitones of the naturals above C.
    static constexpr int kNaturals[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name.front() < 'A' || name.front() > 'G') {
        return std::nullopt;
    }
    int semitone = kNaturals[name.front() - 'A'];
    std::string_view rest = name.substr(1);
    if (rest.front() == '#' || rest.front() == 'b') {
        semitone += rest.front() == '#' ? 1 : -1;
        rest.remove_prefix(1);
    }
    if (rest.size() != 1 || rest.front() < '0' || rest.front() > '9') {
        return std::nullopt;
    }
    const int octave = rest.front() - '0';
    const int fromA4 = (octave - 4) * 12 + semitone - 9;
    return 440.0f * std::pow(2.0f, static_cast<float>(fromA4) / 12.0f);
}

std::optional<std::vector<MelodyNote>> ParseMelody(std::string_view melody, float bpm) {
    const float beatSeconds = kSecondsPerMinute / bpm;
    std::vector<MelodyNote> notes;
    float start = 0;
    size_t at = 0;
    while (at < melody.size()) {
        if (melody[at] == ' ' || melody[at] == '\n') {
            ++at;
            continue;
        }
        const size_t end = std::min(melody.find_first_of(" \n", at), melody.size());
        std::string_view token = melody.substr(at, end - at);
        at = end;
        float beats = 1;
        if (size_t colon = token.find(':'); colon != std::string_view::npos) {
            auto parsed = ParseNumber(token.substr(colon + 1));
            if (!parsed || !(*parsed > 0)) {
                return std::nullopt;
            }
            beats = *parsed;
            token = token.substr(0, colon);
        }
        MelodyNote note{.hz = std::nullopt, .start = start, .length = beats * beatSeconds};
        if (token != "-") {
            note.hz = NoteFrequency(token);
            if (!note.hz) {
                return std::nullopt;
            }
        }
        notes.push_back(note);
        start += note.length;
    }
    return notes;
}

void from_json(const nlohmann::json& json, SoundRecipeBook& book) {
    book.sampleRate = json.value("sampleRate", book.sampleRate);
    if (book.sampleRate < kMinSampleRate || book.sampleRate > kMaxSampleRate) {
        Reject(json, "sampleRate " + std::to_string(book.sampleRate) + " is out of range");
    }
    book.sounds.clear();
    for (const auto& [name, sound] : json.at("sounds").items()) {
        SoundRecipe recipe;
        recipe.volume = NonNegative(sound, "volume", 1, "sound \"" + name + "\"");
        const nlohmann::json& layers = sound.at("layers");
        for (size_t i = 0; i < layers.size(); ++i) {
            recipe.layers.push_back(
                ReadLayer(layers.at(i), "sound \"" + name + "\" layer " + std::to_string(i)));
        }
        book.sounds.emplace(name, std::move(recipe));
    }
}

}  // namespace pawpair::engine
