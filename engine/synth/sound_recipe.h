#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace pawpair::engine {

// The sample rates a clip may be made at, per second.
inline constexpr int kMinSampleRate = 8000;
inline constexpr int kMaxSampleRate = 96000;
// No sound lasts longer, in seconds: at the highest rate a clip holds at most 11.52 million
// samples (46 MB).
inline constexpr float kMaxSoundSeconds = 120;

enum class Waveform : uint8_t { Sine, Square, Triangle, Saw, Noise };

// Loudness over one tone's life, in seconds: up to 1 in `attack`, down to `sustain` in `decay`,
// held, then down to 0 over the last `release` seconds of the tone.
struct Envelope {
    float attack = 0.005f;
    float decay = 0;
    float sustain = 1;  // [0, 1]
    float release = 0.02f;

    // The level `t` seconds into a tone that lasts `length` seconds; 0 outside it.
    float LevelAt(float t, float length) const;
};

// One voice of a sound: a tone that glides from `fromHz` to `toHz` (noise ignores pitch), or,
// when `melody` is set, one tone per note of the melody. Times are seconds from the sound's start.
struct SoundLayer {
    Waveform wave = Waveform::Sine;
    float fromHz = 440;
    float toHz = 440;
    float start = 0;
    float length = 0.1f;  // of the tone; a melody's length is the sum of its notes
    float volume = 1;
    Envelope envelope;
    float lowpassHz = 0;  // 0: unfiltered
    // Space-separated notes "C5", "F#4:0.5", rests "-:2"; the number is beats (1 when absent).
    std::string melody;
    float bpm = 120;
};

struct SoundRecipe {
    static constexpr size_t kMaxLayers = 32;
    float volume = 1;
    std::vector<SoundLayer> layers;

    // Seconds until the last layer ends.
    float Length() const;
};

// The recipes of content/data/SoundRecipes.json, keyed by clip name ("Sounds/buttonClick").
struct SoundRecipeBook {
    // The game names a dozen; the bound keeps a hostile book from costing the start its time.
    static constexpr size_t kMaxSounds = 256;
    int sampleRate = 22050;
    std::map<std::string, SoundRecipe, std::less<>> sounds;
};

// A note name as in "A4", "C#5", "Bb3" (octave 4 holds middle C, A4 = 440 Hz); none for anything
// else.
std::optional<float> NoteFrequency(std::string_view name);

struct MelodyNote {
    std::optional<float> hz;  // none for a rest
    float start = 0;          // seconds from the melody's start
    float length = 0;
};
// The notes of a melody at `bpm` beats per minute; none when a token is not a note or a rest, or
// a length is not a finite, positive number of beats.
std::optional<std::vector<MelodyNote>> ParseMelody(std::string_view melody, float bpm);

// Unknown waveforms, bad notes, fields of the wrong type and numbers outside their range (negative
// or absurdly large times, pitches, volumes and tempi, a sound longer than kMaxSoundSeconds) are
// reported as json errors naming the sound, the layer and the field.
void from_json(const nlohmann::json& json, SoundRecipeBook& book);

}  // namespace pawpair::engine
