/*
 * Lets callers start, stop, mute and adjust music without depending on the class behind it.
 * Methods that return a Routine hand back work for the caller to start.
 */
#pragma once

#include <string>

#include "engine/routine/routine.h"
#include "game/common/general_options.h"

namespace pawpair::framework {

// Plays named music tracks.
class IMusicController {
  public:
    virtual ~IMusicController() = default;

    virtual engine::Routine Initialize(GeneralOptions options) = 0;
    virtual void Play(const std::string& sound, bool loop, float delay) = 0;
    // Takes the name by value, since a routine can outlive the caller's string.
    virtual engine::Routine PlayAsync(std::string sound, bool loop, float delay) = 0;
    virtual void Stop() = 0;
    virtual engine::Routine StopAsync() = 0;
    virtual float GetVolume() const = 0;
    virtual void SetVolume(float value) = 0;
    virtual void SaveSoundSettings() = 0;
    virtual void MuteMusic(bool flag) = 0;
    virtual bool IsMuteMusic() const = 0;
};

}  // namespace pawpair::framework
