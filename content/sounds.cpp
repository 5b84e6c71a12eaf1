#include "content/sounds.h"

#include <vector>

#include "engine/synth/synthesizer.h"
#include "game/framework/audio/audio_clips.h"

namespace pawpair::content {

void RegisterSounds() {
    // Synthesis takes a while (the music is long) and clips are immutable, so the run keeps them.
    static std::vector<framework::ClipRef> clips;
    if (clips.empty()) {
        if (const engine::SoundRecipeBook* book = engine::LoadSoundRecipes()) {
            clips = engine::MakeClips(*book);
        }
    }
    for (const framework::ClipRef& clip : clips) {
        framework::AudioClips::Register(clip);
    }
}

}  // namespace pawpair::content
