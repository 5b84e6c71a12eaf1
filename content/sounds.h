#pragma once

namespace pawpair::content {

// Synthesises the game's sounds from content/data/SoundRecipes.json and registers each clip under
// its sound name ("Sounds/buttonClick", ...) with framework::AudioClips, where the sound catalogue
// and scene builders find them; headless, they play into the recording mixer. The clip registry
// belongs to the run, not to a world, and the clips are made once per run. A missing or bad
// recipe book is reported and registers nothing.
void RegisterSounds();

}  // namespace pawpair::content
