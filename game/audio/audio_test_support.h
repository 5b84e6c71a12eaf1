#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/recording_mixer.h"
#include "engine/backend/headless/headless_driver.h"
#include "engine/core/world.h"
#include "game/audio/sound_controller.h"
#include "game/audio/sound_manager.h"
#include "game/common/game_services_test_support.h"
#include "game/framework/audio/audio_clips.h"

namespace pawpair::testing {

// A world with a fresh store and the game's sound controller on "SoundController", its music and
// effects sources on the children "Music" and "Sfx"; what they play reaches the recording mixer.
// Registers a short clip under every name of the game's sound catalogue.
inline void RegisterCatalogueClips(const SoundManager& sounds) {
    for (const std::string* name :
         {&sounds.buttonClick, &sounds.touchDown, &sounds.touchUp, &sounds.explosion, &sounds.lose,
          &sounds.win, &sounds.prizeWheel, &sounds.bonus, &sounds.begin, &sounds.explosionEffect,
          &sounds.tick, &sounds.backgroundMusic, &sounds.backgroundMusic2}) {
        framework::AudioClips::Register(
            std::make_shared<const engine::AudioClip>(*name, 100, std::vector<float>(100)));
    }
}

class AudioWorld {
  public:
    AudioWorld() { controller = &AddController(); }

    // Another controller with sources of its own, as a scene entered again would make.
    SoundController& AddController() {
        auto root = engine::GameObject::Create("SoundController");
        auto& made = root->AddComponent<SoundController>();
        made.music = root->CreateChild("Music").AddComponent<engine::AudioSource>();
        made.sfx = root->CreateChild("Sfx").AddComponent<engine::AudioSource>();
        driver.world().activeScene().AddRoot(std::move(root));
        return made;
    }

    engine::RecordingMixer& mixer() {
        return dynamic_cast<engine::RecordingMixer&>(
            driver.world().Service<engine::AudioOutput>().mixer());
    }

    // How many times `clip` has been played once, on any source.
    int OneShotsOf(const std::string& clip) {
        int plays = 0;
        for (const engine::MixerEvent& event : mixer().events()) {
            plays += event.kind == engine::MixerEvent::Kind::PlayOneShot && event.clip == clip;
        }
        return plays;
    }

    TestGameServices services;
    engine::HeadlessDriver& driver = services.driver;
    SoundController* controller = nullptr;
};

}  // namespace pawpair::testing
