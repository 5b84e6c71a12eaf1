#pragma once

#include <string>

#include "engine/routine/routine.h"
#include "game/common/general_options.h"

namespace pawpair::framework {

// Plays named sound effects.
class ISoundController {
  public:
    virtual ~ISoundController() = default;

    // Sets the controller up once run; the returned routine does nothing until it is started.
    virtual engine::Routine Initialize(GeneralOptions options) = 0;
    virtual void Play(const std::string& sound) = 0;
    virtual void PlayDelayed(const std::string& sound, float delay) = 0;
    virtual engine::Routine PlayAsync(std::string sound, float delay) = 0;
    virtual void Stop() = 0;
    virtual engine::Routine StopAsync() = 0;
    virtual void SaveSoundSettings() = 0;
    virtual void MuteSound(bool flag) = 0;
    virtual bool IsMuteSound() const = 0;
};

}  // namespace pawpair::framework
