/*
 * Reads a book of synthesised sounds from JSON and answers questions about the result: a note's
 * pitch, an envelope's level at a moment, a sound's length. Control runs from from_json through
 * ReadLayer for each layer to ParseMelody and NoteFrequency for its tune. Number and Text take
 * most of the fields, supplying a fallback for an absent key, and a value that breaks a rule ends
 * in Reject, which throws with the sound and layer named. The melody parsers throw nothing of
 * their own: they return nullopt, and ReadLayer turns that into a rejection.
 */
#include "engine/synth/sound_recipe.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/float_text.h"

namespace pawpair::engine {
namespace {

constexpr float kSecondsPerMinute = 60;
// Past the top of hearing; also the highest cut-off of the low-pass filter.
constexpr double kMaxHz = 20000;
// Loudness is clamped after mixing, so a louder layer only distorts.
constexpr double kMaxVolume = 10;
// The lower bound also keeps ParseMelody from dividing by zero. A beat lasts from 0.06 s at 1000
// bpm to 60 s at 1 bpm.
constexpr double kMinBpm = 1;
constexpr double kMaxBpm = 1000;

struct WaveName {
    std::string_view name;
    Waveform wave;
};
constexpr WaveName kWaveNames[] = {
    {"sine", Waveform::Sine}, {"square", Waveform::Square}, {"triangle", Waveform::Triangle},
    {"saw", Waveform::Saw},   {"noise", Waveform::Noise},
};

// Throws the JSON library's own exception type, so a caller catches broken rules and malformed
// JSON through the same base class.
[[noreturn]] void Reject(const nlohmann::json& where, const std::string& what) {
    throw nlohmann::json::other_error::create(501, what, &where);
}

// Stream formatting keeps messages short: 20000 shows as "20000", where std::to_string would give
// "20000.000000".
std::string Shown(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

// The number at `key` of `object`, `fallback` when absent. Read as a double and checked before
// any narrowing: converting a number outside a type's range is undefined.
double Number(const nlohmann::json& object, const char* key, double fallback, double low,
              double high, const std::string& where) {
    const auto found = object.find(key);
    if (found == object.end()) {
        return fallback;
    }
    const std::string field = where + ": \"" + key + "\"";
    if (!found->is_number()) {
        Reject(object, field + " must be a number");
    }
    const auto value = found->get<double>();
    // Only a range that starts at 0 gets this plainer message; a negative bpm falls through to the
    // range message below.
    if (value < 0 && low == 0) {
        Reject(object, field + " must not be negative");
    }
    if (!std::isfinite(value) || value < low || value > high) {
        Reject(object, field + " is " + Shown(value) + ", out of range [" + Shown(low) + ", " +
                           Shown(high) + "]");
    }
    return value;
}

// The fallback is returned without a range check, since Number checks only values found in the
// JSON.
float NonNegative(const nlohmann::json& object, const char* key, float fallback, double high,
                  const std::string& where) {
    return static_cast<float>(Number(object, key, fallback, 0, high, where));
}

std::string Text(const nlohmann::json& object, const char* key, const std::string& fallback,
                 const std::string& where) {
    const auto found = object.find(key);
    if (found == object.end()) {
        return fallback;
    }
    if (!found->is_string()) {
        Reject(object, where + ": \"" + key + "\" must be a text");
    }
    return found->get<std::string>();
}

void RequireObject(const nlohmann::json& json, const std::string& where) {
    if (!json.is_object()) {
        Reject(json, where + " must be an object");
    }
}

SoundLayer ReadLayer(const nlohmann::json& json, const std::string& where) {
    RequireObject(json, where);
    SoundLayer layer;
    const std::string wave = Text(json, "wave", "sine", where);
    auto known = std::find_if(std::begin(kWaveNames), std::end(kWaveNames),
                              [&](const WaveName& entry) { return entry.name == wave; });
    if (known == std::end(kWaveNames)) {
        Reject(json, where + ": unknown wave \"" + wave + "\"");
    }
    layer.wave = known->wave;
    // Each pitch falls back on the one before. "hz": 440 alone gives 440 for both ends, adding
    // "to": 220 gives 440 and 220, and "from": 300 alone gives 300 for both. The order of these
    // three reads matters.
    const float hz = NonNegative(json, "hz", layer.fromHz, kMaxHz, where);
    layer.fromHz = NonNegative(json, "from", hz, kMaxHz, where);
    layer.toHz = NonNegative(json, "to", layer.fromHz, kMaxHz, where);
    layer.start = NonNegative(json, "start", layer.start, kMaxSoundSeconds, where);
    layer.length = NonNegative(json, "length", layer.length, kMaxSoundSeconds, where);
    layer.volume = NonNegative(json, "volume", layer.volume, kMaxVolume, where);
    layer.envelope.attack =
        NonNegative(json, "attack", layer.envelope.attack, kMaxSoundSeconds, where);
    layer.envelope.decay =
        NonNegative(json, "decay", layer.envelope.decay, kMaxSoundSeconds, where);
    layer.envelope.sustain = NonNegative(json, "sustain", layer.envelope.sustain, 1, where);
    layer.envelope.release =
        NonNegative(json, "release", layer.envelope.release, kMaxSoundSeconds, where);
    layer.lowpassHz = NonNegative(json, "lowpass", 0, kMaxHz, where);
    layer.melody = Text(json, "melody", "", where);
    layer.bpm = static_cast<float>(Number(json, "bpm", layer.bpm, kMinBpm, kMaxBpm, where));
    // A melody decides the layer's length, replacing any "length" read above. An empty text counts
    // as no melody and keeps that length, while one of spaces only parses to no notes and gives 0.
    if (!layer.melody.empty()) {
        auto notes = ParseMelody(layer.melody, layer.bpm);
        if (!notes) {
            Reject(json, where + ": melody \"" + layer.melody + "\" is not a list of notes");
        }
        layer.length = notes->empty() ? 0 : notes->back().start + notes->back().length;
    }
    return layer;
}

}  // namespace

// With attack 0.1, decay 0.1, sustain 0.5, release 0.2 and length 1, the level is 0.5 at t = 0.05,
// 0.75 at 0.15 and 0.25 at 0.9. A stage of zero length is never entered, so none of the divisions
// is by zero.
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
    // The release lies inside the length, not after it. It scales whatever level the other stages
    // gave, so a sound too short to finish its attack still fades towards 0.
    const float left = length - t;
    if (left < release) {
        level *= left / release;
    }
    return level;
}

// The end of the layer that finishes last, counted from the start of the sound; 0 without layers.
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
    // Two characters at least, so that `rest` below is not empty when its front is read.
    if (name.size() < 2 || name.front() < 'A' || name.front() > 'G') {
        return std::nullopt;
    }
    int semitone = kNaturals[name.front() - 'A'];
    std::string_view rest = name.substr(1);
    if (rest.front() == '#' || rest.front() == 'b') {
        semitone += rest.front() == '#' ? 1 : -1;
        rest.remove_prefix(1);
    }
    // Exactly one octave digit must remain, which also refuses "Bb", where the flat has used up
    // the last character.
    if (rest.size() != 1 || rest.front() < '0' || rest.front() > '9') {
        return std::nullopt;
    }
    const int octave = rest.front() - '0';
    // Octaves begin at C, so A4 is 9 semitones above C4. C4 gives -9, about 261.6 Hz; Cb4 gives
    // -10, the same pitch as B3.
    const int fromA4 = (octave - 4) * 12 + semitone - 9;
    return 440.0f * std::pow(2.0f, static_cast<float>(fromA4) / 12.0f);
}

// Notes follow one another without gaps. At 120 bpm, "C4 -:2 E4:0.5" gives C4 at 0 s for 0.5 s, a
// rest at 0.5 s for 1 s and E4 at 1.5 s for 0.25 s. `bpm` must not be 0.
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
            auto parsed = FloatFromText(token.substr(colon + 1));
            // Written as !(x > 0) so that NaN is refused along with zero and negative beats.
            if (!parsed || !(*parsed > 0) || !std::isfinite(*parsed)) {
                return std::nullopt;
            }
            beats = *parsed;
            token = token.substr(0, colon);
        }
        MelodyNote note{.hz = std::nullopt, .start = start, .length = beats * beatSeconds};
        // Finite beats can still overflow once turned into seconds or added to the start.
        if (!std::isfinite(note.start + note.length)) {
            return std::nullopt;
        }
        // A rest stays in the list with no pitch, so a trailing one still counts towards the
        // layer's length.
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
    RequireObject(json, "the book");
    const double sampleRate =
        Number(json, "sampleRate", book.sampleRate, kMinSampleRate, kMaxSampleRate, "the book");
    // Checked before the cast, which would silently drop the fraction.
    if (sampleRate != std::floor(sampleRate)) {
        Reject(json, "the book: \"sampleRate\" is " + Shown(sampleRate) + ", not a whole number");
    }
    book.sampleRate = static_cast<int>(sampleRate);
    book.sounds.clear();
    // The key is required: at() throws when it is missing, as it does for "layers" below.
    const nlohmann::json& sounds = json.at("sounds");
    RequireObject(sounds, "\"sounds\"");
    if (sounds.size() > SoundRecipeBook::kMaxSounds) {
        Reject(sounds, "\"sounds\" has " + std::to_string(sounds.size()) + " sounds, more than " +
                           std::to_string(SoundRecipeBook::kMaxSounds));
    }
    for (const auto& [name, sound] : sounds.items()) {
        const std::string where = "sound \"" + name + "\"";
        RequireObject(sound, where);
        SoundRecipe recipe;
        recipe.volume = NonNegative(sound, "volume", 1, kMaxVolume, where);
        const nlohmann::json& layers = sound.at("layers");
        if (!layers.is_array()) {
            Reject(sound, where + ": \"layers\" must be a list");
        }
        if (layers.size() > SoundRecipe::kMaxLayers) {
            Reject(sound, where + " has " + std::to_string(layers.size()) + " layers, more than " +
                              std::to_string(SoundRecipe::kMaxLayers));
        }
        for (size_t i = 0; i < layers.size(); ++i) {
            recipe.layers.push_back(ReadLayer(layers.at(i), where + " layer " + std::to_string(i)));
        }
        // Start and length are each limited in ReadLayer, but their sum is not, nor is the length
        // a melody gives. A layer within both limits can therefore still fail here.
        if (recipe.Length() > kMaxSoundSeconds) {
            Reject(sound, where + " lasts " + Shown(recipe.Length()) + " s, longer than " +
                              Shown(kMaxSoundSeconds) + " s");
        }
        book.sounds.emplace(name, std::move(recipe));
    }
}

}  // namespace pawpair::engine
