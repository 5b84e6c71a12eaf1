#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/core/component.h"

namespace pawpair::engine {

// Plays clips at its object: one clip of its own (Play, Stop, loop) and one-shots layered over it.
// Only a source that is active and enabled sounds; disabling or destroying it stops its voices.
class AudioSource final : public Component {
  public:
    AudioSource();

    AudioSourceId id() const { return id_; }
    const std::shared_ptr<const AudioClip>& clip() const { return clip_; }
    // Takes effect at the next Play.
    void SetClip(std::shared_ptr<const AudioClip> clip) { clip_ = std::move(clip); }
    float volume() const { return settings_.volume; }
    // Clamped to [0, 1]; applies at once to the voices playing, one-shots included.
    void SetVolume(float volume);
    bool mute() const { return settings_.mute; }
    void SetMute(bool mute);
    bool loop() const { return settings_.loop; }
    void SetLoop(bool loop);

    // Starts the clip from its beginning, replacing the one playing; one-shots go on.
    void Play();
    // Plays `clip` once over whatever plays, at `volumeScale` (at least 0) times the volume.
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
    // Ends the clip and every one-shot.
    void Stop();
    // The source's own clip is playing (a muted one too); one-shots do not count.
    bool isPlaying() const;

  protected:
    void OnDisable() override;

  private:
    // The mixer, when this source may sound; else null, with `operation` logged as refused.
    Mixer* PlayableMixer(const char* operation) const;
    void SendSettings();

    AudioSourceId id_;
    std::shared_ptr<const AudioClip> clip_;
    SourceSettings settings_;
    // Has started a voice since it last stopped, so the mixer may be sounding it.
    bool sounding_ = false;
};

}  // namespace pawpair::engine
