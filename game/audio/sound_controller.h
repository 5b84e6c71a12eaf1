#pragma once

#include <any>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "game/common/event_type.h"
#include "game/framework/audio/audio_clips.h"

namespace pawpair {

// The game's one audio controller per world, on an object that survives scene loads: the music
// source, the effects source and the two stored switches that mute them. A duplicate made when its
// scene is entered again destroys its object. The switches are kept in the player's store; writing
// one raises its event, on which every controller re-applies both mutes.
class SoundController final : public engine::Component {
  public:
    // The switches as stored on players' devices: never renamed.
    static constexpr const char* SFX_KEY = "sfxmode";
    static constexpr const char* SOUND_KEY = "soundmode";

    // The current world's first controller; null before that or once it is gone.
    static SoundController* Instance();

    // The music switch; on when never stored. Writing raises SOUND_CHANGE with the value.
    static bool SoundEnable();
    static void SetSoundEnable(bool enable);
    // The effects switch; on when never stored. Writing raises SFX_CHANGE with the value.
    static bool SfxEnable();
    static void SetSfxEnable(bool enable);

    // Set by the scene that carries the controller.
    engine::WeakRef<engine::AudioSource> music;
    engine::WeakRef<engine::AudioSource> sfx;

    void SetMusicVolume(float volume);
    void SetSfxVolume(float volume);
    // Plays `clip` once over whatever effects are sounding, at `vol` times the effects volume.
    void PlaySFXClip(framework::ClipRef clip, float vol);
    // Starts `clip` as the music from its beginning; the music keeps its volume, `vol` is unused.
    void PlayMusicClip(framework::ClipRef clip, float vol);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnSwitchChanged(EventType type, const std::any& data);
    void ApplySwitches();
};

}  // namespace pawpair
