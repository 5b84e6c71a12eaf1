#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "game/framework/audio/audio_clips.h"
#include "game/framework/audio/i_sound_controller.h"

namespace pawpair::framework {

// Plays the clips of `audioClips` by name as overlapping one-shots on a source of its own, made
// by Initialize on a child object "SoundAudioSource". Unknown names play nothing. It keeps no
// settings: muting and saving do nothing and it never reads as muted. The framework's generic
// player, for any game; the game's own controller of music, effects and their stored switches is
// pawpair::SoundController (game/audio/sound_controller.h).
class SoundController : public engine::Component, public ISoundController {
  public:
    static constexpr const char* kSourceName = "SoundAudioSource";

    float volume = 1;
    std::vector<ClipRef> audioClips;

    // Waits one frame, then makes the source at `volume`.
    engine::Routine Initialize(GeneralOptions options) override;
    // Nothing before Initialize has made the source.
    void Play(const std::string& sound) override;
    // Runs PlayAsync on this component.
    void PlayDelayed(const std::string& sound, float delay) override;
    // Waits `delay` seconds of game time (not at all for 0), plays, then waits one frame.
    engine::Routine PlayAsync(std::string sound, float delay) override;
    void Stop() override;
    engine::Routine StopAsync() override;
    void SaveSoundSettings() override {}
    void MuteSound(bool /*flag*/) override {}
    bool IsMuteSound() const override { return false; }

    engine::AudioSource* source() const { return source_.Get(); }
    engine::GameObject* go() const { return go_.Get(); }

  private:
    engine::WeakRef<engine::AudioSource> source_;
    engine::WeakRef<engine::GameObject> go_;
};

}  // namespace pawpair::framework
