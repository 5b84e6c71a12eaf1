#pragma once

#include <memory>

#include "engine/audio/mixer.h"

namespace pawpair::engine {

class World;

// The world's sound output (world.Service<AudioOutput>()): the mixer every AudioSource plays
// through, advanced by the frame's real time in the Render phase. It starts with a RecordingMixer,
// so a headless world needs no setup; a windowed backend installs its own mixer before the first
// scene loads.
class AudioOutput {
  public:
    explicit AudioOutput(World& world);

    Mixer& mixer() { return *mixer_; }
    // Replaces the mixer; voices of the old one end with it. Returns the new mixer.
    template <class M>
    M& InstallMixer(std::unique_ptr<M> mixer) {
        M& installed = *mixer;
        mixer_ = std::move(mixer);
        return installed;
    }

  private:
    std::unique_ptr<Mixer> mixer_;
};

}  // namespace pawpair::engine
