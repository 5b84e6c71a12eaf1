/*
 * Checks the path from recipe text to finished samples: note names, melodies, envelopes, synthesis
 * and the json reader each by themselves, then the game's own book. Pitch and loudness are
 * measured on the samples Synthesize returns, so the tolerances allow for what counting zero
 * crossings can resolve. Bad input is met from two sides: the reader must refuse it with a message
 * naming the place, while a recipe built in code must still give numbers in [-1, 1]. The last two
 * tests load through Resources, whose content directory is shared state, so the test that changes
 * it puts it back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/resources/resources.h"
#include "engine/synth/synthesizer.h"

namespace pawpair::engine {
namespace {

// Divides evenly by 2 and 10, so the half-second and tenth-of-a-second windows below are whole
// numbers of samples (11025 and 2205).
constexpr int kRate = 22050;

// 0 for an empty clip. A NaN sample is passed over, because std::max keeps `peak` when the
// comparison fails, so this can't show that a clip is free of NaN.
float Peak(const std::vector<float>& samples) {
    float peak = 0;
    for (float sample : samples) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

// Rising zero crossings per second: the pitch of a plain tone.
float MeasuredHz(const std::vector<float>& samples, size_t from, size_t to) {
    // One crossing more or less shifts the result by 1 Hz over a full second, but by 10 Hz over
    // kRate / 10 samples (22050 / 2205).
    int rising = 0;
    for (size_t i = from + 1; i < to; ++i) {
        rising += samples[i - 1] < 0 && samples[i] >= 0;
    }
    return static_cast<float>(rising) * kRate / static_cast<float>(to - from);
}

// Fields not given keep their defaults: start 0, 5 ms of attack, 20 ms of release, no filter and
// no melody, so the layer plays as a single glide.
SoundLayer Layer(Waveform wave, float fromHz, float toHz, float length, float volume = 1) {
    SoundLayer layer;
    layer.wave = wave;
    layer.fromHz = fromHz;
    layer.toHz = toHz;
    layer.length = length;
    layer.volume = volume;
    return layer;
}

SoundRecipe OneTone(SoundLayer layer) {
    return SoundRecipe{.volume = 1, .layers = {layer}};
}

TEST(NoteFrequency, NamesPitchesInEqualTemperament) {
    struct Case {
        const char* name;
        std::optional<float> hz;
    };
    // C4 lies nine semitones below A4: 440 * 2^(-9/12) = 261.63. The second row must give none: a
    // letter past G, no octave, two octave digits, a lower-case letter, an accidental without an
    // octave.
    const Case cases[] = {
        {"A4", 440.0f}, {"C4", 261.63f}, {"C#5", 554.37f}, {"Bb3", 233.08f}, {"A0", 27.5f},
        {"H4", {}},     {"C", {}},       {"C44", {}},      {"c4", {}},       {"E#", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto hz = NoteFrequency(c.name);
        ASSERT_EQ(hz.has_value(), c.hz.has_value());
        if (hz) {
            EXPECT_NEAR(*hz, *c.hz, 0.01f);
        }
    }
}

TEST(Melody, NotesAndRestsFollowOneAnotherByBeats) {
    // At 120 bpm a beat is 0.5 s: C4 fills 0 to 0.5, the two-beat rest 0.5 to 1.5, and A4 lasts
    // half a beat, 0.25 s. The rest keeps its place in the list, with no pitch.
    auto notes = ParseMelody("C4 -:2 A4:0.5", 120);
    ASSERT_TRUE(notes);
    ASSERT_EQ(notes->size(), 3u);
    EXPECT_FLOAT_EQ((*notes)[1].start, 0.5f);
    EXPECT_FALSE((*notes)[1].hz);
    EXPECT_FLOAT_EQ((*notes)[2].start, 1.5f);
    EXPECT_FLOAT_EQ((*notes)[2].length, 0.25f);
    // One bad token spoils the whole melody, even after a good note.
    EXPECT_FALSE(ParseMelody("C4 X9", 120));
    EXPECT_FALSE(ParseMelody("C4:0", 120));
    EXPECT_FALSE(ParseMelody("C4:two", 120));
}

TEST(Envelope, RisesDecaysHoldsAndReleasesToSilence) {
    // In a tone of 1 s the release starts at 0.8, so 0.9 is halfway down from the sustain level
    // (0.25), as 0.15 is halfway from 1 down to it (0.75).
    const Envelope envelope{.attack = 0.1f, .decay = 0.1f, .sustain = 0.5f, .release = 0.2f};
    EXPECT_FLOAT_EQ(envelope.LevelAt(0.05f, 1), 0.5f);
    EXPECT_FLOAT_EQ(envelope.LevelAt(0.1f, 1), 1.0f);
    EXPECT_FLOAT_EQ(envelope.LevelAt(0.15f, 1), 0.75f);
    EXPECT_FLOAT_EQ(envelope.LevelAt(0.5f, 1), 0.5f);
    EXPECT_FLOAT_EQ(envelope.LevelAt(0.9f, 1), 0.25f);
    EXPECT_FLOAT_EQ(envelope.LevelAt(1.0f, 1), 0.0f);
    EXPECT_FLOAT_EQ(envelope.LevelAt(-0.01f, 1), 0.0f);
}

TEST(Synthesize, ToneHasItsPitchLengthAndPlace) {
    SoundLayer layer = Layer(Waveform::Sine, 441, 441, 1, 0.5f);
    layer.start = 0.5f;
    std::vector<float> samples = Synthesize(OneTone(layer), kRate);
    ASSERT_EQ(samples.size(), static_cast<size_t>(1.5 * kRate));
    EXPECT_EQ(Peak({samples.begin(), samples.begin() + kRate / 2}), 0.0f);
    // The window is one second long, so the count is the pitch. The tone starts from silence at
    // phase 0, which is no rise from below zero, so its first cycle goes uncounted; the tolerance
    // covers that.
    EXPECT_NEAR(MeasuredHz(samples, kRate / 2, samples.size()), 441, 2);
    EXPECT_NEAR(Peak(samples), 0.5f, 0.01f);
}

TEST(Synthesize, GlideEndsAtItsTargetPitch) {
    SoundLayer layer = Layer(Waveform::Square, 200, 800, 2);
    std::vector<float> samples = Synthesize(OneTone(layer), kRate);
    // The pitch keeps moving inside the window: after 0.1 s of 2 it is 200 * 4^0.05, about 214 Hz.
    // The last window climbs from about 746 to 800 Hz, hence the wider tolerance there.
    EXPECT_NEAR(MeasuredHz(samples, 0, kRate / 10), 200, 20);
    EXPECT_NEAR(MeasuredHz(samples, samples.size() - kRate / 10, samples.size()), 800, 40);
}

TEST(Synthesize, LoudLayersAreClampedAndNoiseRepeats) {
    // Two layers at volume 3 can sum to 6, far past the clamp. They are seeded by their index, so
    // they differ from each other but not from one run to the next.
    SoundLayer noise = Layer(Waveform::Noise, 0, 0, 0.2f, 3);
    SoundRecipe recipe{.volume = 1, .layers = {noise, noise}};
    std::vector<float> samples = Synthesize(recipe, kRate);
    EXPECT_LE(Peak(samples), 1.0f);
    EXPECT_EQ(samples, Synthesize(recipe, kRate));
}

TEST(SoundRecipeBook, ReadsLayersAndNamesWhatIsWrong) {
    auto book = nlohmann::json::parse(R"({"sampleRate": 16000, "sounds": {"Sounds/x": {
        "volume": 0.5, "layers": [{"wave": "triangle", "hz": 300, "length": 0.25},
                                  {"wave": "sine", "melody": "C4 D4", "bpm": 60}]}}})")
                    .get<SoundRecipeBook>();
    EXPECT_EQ(book.sampleRate, 16000);
    const SoundRecipe& recipe = book.sounds.at("Sounds/x");
    EXPECT_EQ(recipe.layers[0].wave, Waveform::Triangle);
    // "hz" alone sets both ends of the glide.
    EXPECT_EQ(recipe.layers[0].toHz, 300);
    // The longest layer decides: two one-beat notes at 60 bpm take 2 s, the triangle only 0.25 s.
    EXPECT_FLOAT_EQ(recipe.Length(), 2.0f);

    // Each row pairs a book with a part of the message it must raise. 1e39 is beyond the largest
    // float (about 3.4e38), so it can be quoted as 1e+39 only if it is checked before it is
    // narrowed. Some rows are wrong only in sum: start 100 and length 100 are each in range but
    // end at 200 s, and 1e30 beats at the default 120 bpm last 5e+29 s.
    const char* bad[][2] = {
        {R"({"sounds": {"s": {"layers": [{"wave": "buzz"}]}}})", "unknown wave \"buzz\""},
        {R"({"sounds": {"s": {"layers": [{"length": -1}]}}})", "\"length\" must not be negative"},
        {R"({"sounds": {"s": {"layers": [{"melody": "C4 Q"}]}}})", "is not a list of notes"},
        {R"({"sampleRate": 10, "sounds": {}})", "out of range"},
        {R"({"sampleRate": 1e20, "sounds": {}})",
         "the book: \"sampleRate\" is 1e+20, out of range [8000, 96000]"},
        {R"({"sampleRate": 22050.5, "sounds": {}})", "\"sampleRate\" is 22050.5, not a whole"},
        {R"({"sounds": {"s": {"layers": [{"length": 1e39}]}}})",
         "sound \"s\" layer 0: \"length\" is 1e+39, out of range [0, 120]"},
        {R"({"sounds": {"s": {"layers": [{"length": 200000}]}}})",
         "sound \"s\" layer 0: \"length\" is 200000"},
        {R"({"sounds": {"s": {"layers": [{"start": 100, "length": 100}]}}})",
         "sound \"s\" lasts 200 s, longer than 120 s"},
        {R"({"sounds": {"s": {"layers": [{"hz": 1e39}]}}})", "layer 0: \"hz\" is 1e+39"},
        {R"({"sounds": {"s": {"layers": [{"to": "high"}]}}})", "\"to\" must be a number"},
        {R"({"sounds": {"s": {"layers": [{"volume": 1e39}]}}})", "layer 0: \"volume\" is 1e+39"},
        {R"({"sounds": {"s": {"volume": 1e39, "layers": []}}})", "sound \"s\": \"volume\" is"},
        {R"({"sounds": {"s": {"layers": [{"sustain": 2}]}}})", "\"sustain\" is 2, out of range"},
        {R"({"sounds": {"s": {"layers": [{"melody": "C4", "bpm": 1e-30}]}}})",
         "\"bpm\" is 1e-30, out of range [1, 1000]"},
        {R"({"sounds": {"s": {"layers": [{"melody": "C4:inf"}]}}})", "is not a list of notes"},
        {R"({"sounds": {"s": {"layers": [{"melody": "C4:1e30 D4"}]}}})",
         "sound \"s\" lasts 5e+29 s"},
        {R"({"sounds": {"s": {"layers": [{"melody": 5}]}}})", "\"melody\" must be a text"},
        {R"({"sounds": {"s": {"layers": [7]}}})", "sound \"s\" layer 0 must be an object"},
    };
    for (const auto& [text, message] : bad) {
        SCOPED_TRACE(text);
        try {
            (void)nlohmann::json::parse(text).get<SoundRecipeBook>();
            // Reached only when the reader threw nothing.
            ADD_FAILURE() << "accepted";
        } catch (const nlohmann::json::exception& error) {
            EXPECT_THAT(error.what(), ::testing::HasSubstr(message));
        }
    }
}

// Recipes made in code are not checked as a file is; whatever they hold, the clip stays bounded
// and free of NaN.
TEST(Synthesize, AbsurdRecipesGiveABoundedClipOfNumbers) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        SoundLayer layer;
    };
    SoundLayer late = Layer(Waveform::Sine, 440, 440, 0.1f);
    late.start = 1e30f;
    // The first two reach Synthesize's cut at 120 s: the endless tone fills the clip, the late one
    // leaves it silent. The others are short, and their infinities and NaN go through the phase or
    // the volume into the sample sums.
    const Case cases[] = {
        {"endless", Layer(Waveform::Saw, 440, 440, 1e30f)},
        {"starting past the cap", late},
        {"infinite pitch", Layer(Waveform::Sine, inf, inf, 0.1f)},
        {"NaN pitch", Layer(Waveform::Square, nan, 440, 0.1f)},
        {"infinite volume", Layer(Waveform::Triangle, 440, 440, 0.1f, inf)},
        {"NaN volume", Layer(Waveform::Noise, 0, 0, 0.1f, nan)},
    };
    // Cutting a clip and refusing a sample rate both log errors.
    ScopedLogCapture log;
    for (const Case& c : cases) {
        const std::vector<float> samples = Synthesize(OneTone(c.layer), kRate);
        EXPECT_LE(samples.size(), static_cast<size_t>(kMaxSoundSeconds * kRate)) << c.name;
        // NaN fails both comparisons, so this range check also rejects it.
        EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](float sample) {
            return sample >= -1 && sample <= 1;
        })) << c.name;
    }
    EXPECT_TRUE(Synthesize(OneTone(Layer(Waveform::Sine, 440, 440, 1)), 2'000'000'000).empty());
}

TEST(GameSounds, ABadBookIsOneErrorNamingTheFileAndTheField) {
    // The process id keeps test processes running at the same time out of each other's directory.
    const auto root =
        std::filesystem::temp_directory_path() / ("pawpair-recipes-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "data");
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before it is loaded.
    std::ofstream{root / "data" / "SoundRecipes.json"}
        << R"({"sounds": {"Sounds/win": {"layers": [{"length": 1e39}]}}})";
    // Put back before the first ASSERT, which would leave the test early and let later tests read
    // from the deleted directory.
    const auto content = Resources::contentDirectory();
    Resources::SetContentDirectory(root);
    ScopedLogCapture log;
    EXPECT_EQ(LoadSoundRecipes(), nullptr);
    Resources::SetContentDirectory(content);
    std::filesystem::remove_all(root);
    // LoadSoundRecipes adds its own error only when the file does not exist, so a bad file is
    // reported once.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_THAT(
        log.Lines()[0].message,
        ::testing::AllOf(::testing::HasSubstr((root / "data" / "SoundRecipes.json").string()),
                         ::testing::HasSubstr("sound \"Sounds/win\" layer 0: \"length\"")));
}

TEST(GameSounds, EveryNamedSoundHasAnAudibleRecipe) {
    const SoundRecipeBook* book = LoadSoundRecipes();
    ASSERT_NE(book, nullptr);
    // The names come without the "Sounds/" prefix that the book's keys carry.
    for (const char* name :
         {"buttonClick", "touchDown", "touchUp", "explosion", "lose", "win", "prizeWheel", "bonus",
          "begin", "explosionEffect", "tick", "backgroundMusic", "backgroundMusic2"}) {
        SCOPED_TRACE(name);
        auto recipe = book->sounds.find(std::string{"Sounds/"} + name);
        ASSERT_NE(recipe, book->sounds.end());
        auto clip = MakeClip(recipe->first, recipe->second, book->sampleRate);
        // Measured on the finished clip, so a recipe that is well formed but comes out almost
        // silent fails too.
        EXPECT_GT(Peak(clip->samples()), 0.1f);
        EXPECT_GT(clip->lengthSeconds(), 0.05f);
    }
    EXPECT_GT(book->sounds.at("Sounds/backgroundMusic").Length(), 10.0f);
}

}  // namespace
}  // namespace pawpair::engine
