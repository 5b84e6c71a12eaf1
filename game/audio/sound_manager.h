#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace pawpair {

// The catalogue of the game's named sounds, read from the data asset "SoundManager": the resource
// name of each clip (registered with framework::AudioClips). Each play operation plays its sound
// through SoundController::Instance(): effects once on its effects source at the volume scale
// noted, the two tracks as the music from their beginning.
class SoundManager {
  public:
    // Content ships the catalogue under this name: never renamed.
    static constexpr const char* kResourceName = "SoundManager";

    // The catalogue, loaded on first use and kept; null, with an error, when it cannot be read.
    static const SoundManager* Instance();

    static void PlaySoundButtonClick();
    static void PlayTouchDown();  // at 0.7
    static void PlayTouchUp();
    static void PlayWin();
    static void PlayLose();
    static void PlayBegin();
    static void PlayPrizeWheel();
    static void PlayBonus();
    static void PlayBoomExplosion();
    static void PlayExplosion();
    // Each second of the last ten of a level's countdown.
    static void PlayTick();
    static void PlayBackground();
    static void PlayBackground2();

    std::string buttonClick;
    std::string touchDown;
    std::string touchUp;
    std::string explosion;
    std::string lose;
    std::string win;
    std::string prizeWheel;
    std::string bonus;
    std::string begin;
    std::string explosionEffect;
    std::string tick;
    std::string backgroundMusic;
    std::string backgroundMusic2;

  private:
    using ClipField = std::string SoundManager::*;
    static void PlayEffect(ClipField clip, float volumeScale);
    static void PlayMusic(ClipField clip);
};

// Every one of the thirteen clips must be named by a text; a catalogue missing one, or holding
// anything else in its place, is not read, and the error names the field.
void from_json(const nlohmann::json& json, SoundManager& sounds);

}  // namespace pawpair
