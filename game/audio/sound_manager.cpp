/*
 * Turns a named sound into a call on the current world's sound controller. The public play methods
 * pass a pointer to one string member to PlayEffect or PlayMusic, and both rely on Find to resolve
 * the catalogue, then the controller, then the clip. When one of these is absent the sound is
 * skipped and the caller is not told. from_json fills the catalogue through the same kind of
 * member pointers.
 */
#include "game/audio/sound_manager.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/resources/content_files.h"
#include "engine/resources/resources.h"
#include "game/audio/sound_controller.h"
#include "game/common/report.h"
#include "game/framework/audio/audio_clips.h"

namespace pawpair {
namespace {

// Multiplies the effects volume: with that at 0.5, a touch down sounds at 0.35.
constexpr float kTouchDownVolume = 0.7f;

// The controller to play through and the clip named by the catalogue field, or null for either
// when the sound cannot play, which has been logged.
struct Playable {
    // The sign to play or not: Find returns both members set or both null, so callers test this
    // one alone.
    SoundController* controller = nullptr;
    framework::ClipRef clip;
};

// Stops at the first part that is absent; `origin` is the calling method, under whose name the
// warnings appear.
Playable Find(std::string SoundManager::*field, std::string_view origin) {
    const SoundManager* sounds = SoundManager::Instance();
    // No warning of its own: the failed load has been reported by now, and another line would only
    // repeat it.
    if (sounds == nullptr) {
        return {};
    }
    // The member pointer picks the field at run time: given &SoundManager::win, this is the text
    // held in sounds->win, referred to and not copied.
    const std::string& name = sounds->*field;
    SoundController* controller = SoundController::Instance();
    if (controller == nullptr) {
        Report::Warning(origin, "no SoundController to play " + name);
        return {};
    }
    framework::ClipRef clip = framework::AudioClips::Load(name);
    if (!clip) {
        Report::Warning(origin, "no clip named " + name);
        return {};
    }
    return {controller, std::move(clip)};
}

}  // namespace

const SoundManager* SoundManager::Instance() {
    // Resources keeps the asset; asking again after it was forgotten reads it anew.
    const SoundManager* sounds = engine::Resources::LoadData<SoundManager>(kResourceName);
    // A catalogue that is there but unreadable has been reported by Resources, with the reason.
    if (sounds == nullptr && engine::DataAssetMissing(kResourceName, ".json")) {
        Report::Error("SoundManager::Instance",
                      std::string{"resource "} + kResourceName + " not found");
    }
    return sounds;
}

void SoundManager::PlayEffect(ClipField clip, float volumeScale) {
    Playable sound = Find(clip, "SoundManager::PlayEffect");
    if (sound.controller != nullptr) {
        sound.controller->PlaySFXClip(std::move(sound.clip), volumeScale);
    }
}

void SoundManager::PlayMusic(ClipField clip) {
    Playable sound = Find(clip, "SoundManager::PlayMusic");
    if (sound.controller != nullptr) {
        // The controller ignores this volume for music, so the 1 changes nothing; loudness is set
        // by SetMusicVolume.
        sound.controller->PlayMusicClip(std::move(sound.clip), 1);
    }
}

void SoundManager::PlaySoundButtonClick() {
    PlayEffect(&SoundManager::buttonClick, 1);
}
void SoundManager::PlayTouchDown() {
    PlayEffect(&SoundManager::touchDown, kTouchDownVolume);
}
void SoundManager::PlayTouchUp() {
    PlayEffect(&SoundManager::touchUp, 1);
}
void SoundManager::PlayWin() {
    PlayEffect(&SoundManager::win, 1);
}
void SoundManager::PlayLose() {
    PlayEffect(&SoundManager::lose, 1);
}
void SoundManager::PlayBegin() {
    PlayEffect(&SoundManager::begin, 1);
}
void SoundManager::PlayPrizeWheel() {
    PlayEffect(&SoundManager::prizeWheel, 1);
}
void SoundManager::PlayBonus() {
    PlayEffect(&SoundManager::bonus, 1);
}
// Plays the `explosionEffect` clip; the one called `explosion` belongs to PlayExplosion.
void SoundManager::PlayBoomExplosion() {
    PlayEffect(&SoundManager::explosionEffect, 1);
}
void SoundManager::PlayExplosion() {
    PlayEffect(&SoundManager::explosion, 1);
}
void SoundManager::PlayTick() {
    PlayEffect(&SoundManager::tick, 1);
}
void SoundManager::PlayBackground() {
    PlayMusic(&SoundManager::backgroundMusic);
}
void SoundManager::PlayBackground2() {
    PlayMusic(&SoundManager::backgroundMusic2);
}

// Fields are written in table order and the first bad one throws, so after a failure `sounds` may
// be partly filled and must not be used. A new clip needs a row here as well as a member, or it
// stays empty.
void from_json(const nlohmann::json& json, SoundManager& sounds) {
    // The catalogue's member names, as content writes them: a line here is never renamed.
    static constexpr std::pair<const char*, std::string SoundManager::*> kClips[] = {
        {"buttonClick", &SoundManager::buttonClick},
        {"touchDown", &SoundManager::touchDown},
        {"touchUp", &SoundManager::touchUp},
        {"explosion", &SoundManager::explosion},
        {"lose", &SoundManager::lose},
        {"win", &SoundManager::win},
        {"prizeWheel", &SoundManager::prizeWheel},
        {"bonus", &SoundManager::bonus},
        {"begin", &SoundManager::begin},
        {"explosionEffect", &SoundManager::explosionEffect},
        {"tick", &SoundManager::tick},
        {"backgroundMusic", &SoundManager::backgroundMusic},
        {"backgroundMusic2", &SoundManager::backgroundMusic2},
    };
    for (const auto& [key, field] : kClips) {
        // A missing key throws out_of_range here, before the type test below is reached.
        const nlohmann::json& name = json.at(key);
        // Tested by hand so that the message carries both field and value: null under "win" reads
        // `"win" must be a clip name, not null`. An empty text still passes.
        if (!name.is_string()) {
            throw nlohmann::json::other_error::create(
                501, std::string{"\""} + key + "\" must be a clip name, not " + name.dump(), &name);
        }
        name.get_to(sounds.*field);
    }
}

}  // namespace pawpair
