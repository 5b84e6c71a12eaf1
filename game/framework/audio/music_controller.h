#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/routine/routines.h"
#include "game/framework/audio/audio_clips.h"
#include "game/framework/audio/i_music_controller.h"

namespace pawpair::framework {

// Plays one track of `audioClips` at a time by name on a source of its own, made by Initialize on
// a child object "MusicAudioSource", optionally fading it in. Unknown names play nothing. It keeps
// no settings: muting and saving do nothing and it never reads as muted.
class MusicController : public engine::Component, public IMusicController {
  public:
    static constexpr const char* kSourceName = "MusicAudioSource";

    float volume = 1;
    bool shouldFadeIn = false;
    // The fade-in moves this fraction of the remaining way to `volume` per second.
    float fadeTime = 0.15f;
    std::vector<ClipRef> audioClips;

    // Waits one frame, then makes the source.
    engine::Routine Initialize(GeneralOptions options) override;
    // Starts the track after `delay` seconds of real time, from silence when fading in; nothing
    // before Initialize has made the source.
    void Play(const std::string& sound, bool loop, float delay) override;
    // Waits `delay` seconds of game time (not at all for 0), plays, then waits one frame.
    engine::Routine PlayAsync(std::string sound, bool loop, float delay) override;
    void Stop() override;
    // Stops and waits one frame; the next frame's step sees the source silent.
    engine::Routine StopAsync() override;
    float GetVolume() const override { return volume; }
    // Clamped to [0, 1]; 0 mutes the source, anything else unmutes it.
    void SetVolume(float value) override;
    void SaveSoundSettings() override {}
    void MuteMusic(bool /*flag*/) override {}
    bool IsMuteMusic() const override { return false; }

    bool isPlaying() const { return isPlaying_; }
    float currentVolume() const { return currentVolume_; }
    engine::AudioSource* source() const { return source_.Get(); }
    engine::GameObject* go() const { return go_.Get(); }

  protected:
    void Update() override;

  private:
    engine::Routine StartAfter(float delay);
    // Stops the music and any start still waiting out its delay.
    void StopSource();

    engine::WeakRef<engine::AudioSource> source_;
    engine::WeakRef<engine::GameObject> go_;
    bool isPlaying_ = false;
    float currentVolume_ = 0;
    engine::RoutineHandle delayedStart_;
};

}  // namespace pawpair::framework
