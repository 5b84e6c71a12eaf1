#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/synth/sound_recipe.h"

namespace pawpair::engine {

// The samples of a recipe at `sampleRate`: the layers summed, scaled by the recipe's volume and
// clamped to [-1, 1]. The same recipe always gives the same samples (noise is seeded per layer).
// Whatever the recipe, the clip is cut at kMaxSoundSeconds and holds no NaN; a rate outside
// [kMinSampleRate, kMaxSampleRate] gives no samples. Both are logged as errors.
std::vector<float> Synthesize(const SoundRecipe& recipe, int sampleRate);

std::shared_ptr<const AudioClip> MakeClip(std::string name, const SoundRecipe& recipe,
                                          int sampleRate);

// Every clip of the book, in name order.
std::vector<std::shared_ptr<const AudioClip>> MakeClips(const SoundRecipeBook& book);

// The book at content/data/SoundRecipes.json, read once; null (reported) when missing or bad.
const SoundRecipeBook* LoadSoundRecipes();

}  // namespace pawpair::engine
