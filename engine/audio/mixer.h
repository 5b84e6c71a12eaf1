#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"

namespace pawpair::engine {

using AudioSourceId = uint32_t;

// How a source sounds; applies to every voice of the source, its one-shots included.
struct SourceSettings {
    float volume = 1;   // [0, 1]
    bool mute = false;  // a muted source keeps playing silently
    bool loop = false;  // the source's own clip restarts at its end
    friend bool operator==(SourceSettings, SourceSettings) = default;
};

// The sound output that AudioSource components drive, one implementation per backend. A source
// has at most one voice of its own (Play) and any number of one-shot voices layered over it; each
// call names the source by its id and, where it matters, carries the source's current settings,
// so a mixer learns about sources as they play and keeps no reference to the components.
class Mixer {
  public:
    virtual ~Mixer() = default;

    // Starts `clip` from its beginning as the source's own voice, replacing the one it had.
    virtual void Play(AudioSourceId source, std::shared_ptr<const AudioClip> clip,
                      SourceSettings settings) = 0;
    // One more voice over whatever the source plays, at `volumeScale` times the source's volume;
    // it never loops.
    virtual void PlayOneShot(AudioSourceId source, std::shared_ptr<const AudioClip> clip,
                             float volumeScale, SourceSettings settings) = 0;
    // Ends every voice of the source.
    virtual void Stop(AudioSourceId source) = 0;
    // New volume, mute or loop for the voices the source is playing.
    virtual void Configure(AudioSourceId source, SourceSettings settings) = 0;
    // The source's own voice is still playing (muted or not); one-shots do not count.
    virtual bool IsPlaying(AudioSourceId source) const = 0;
    // `seconds` of real time went by; a mixer that keeps time by the wall clock may ignore it.
    virtual void Advance(float seconds) = 0;
};

}  // namespace pawpair::engine
