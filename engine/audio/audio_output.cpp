#include "engine/audio/audio_output.h"

#include "engine/audio/recording_mixer.h"
#include "engine/core/world.h"

namespace pawpair::engine {

AudioOutput::AudioOutput(World& world) : mixer_{std::make_unique<RecordingMixer>()} {
    // Sound runs in real time: a paused game (time scale 0) still lets its clips finish.
    world.AddSystem(FramePhase::Render,
                    [this, &world] { mixer_->Advance(world.clock().unscaledDeltaTime); });
}

}  // namespace pawpair::engine
