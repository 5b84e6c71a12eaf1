/*
 * Keeps two stored switches and the mutes of two audio sources in step. A setter writes the store
 * and then dispatches an event; an enabled controller hears it and reads the store again, so no
 * copy of a switch is held here. Awake applies the switches too, for values written before the
 * controller listened. Volume and play calls do nothing when their source is gone.
 */
#include "game/audio/sound_controller.h"

#include <utility>

#include "engine/core/world.h"
#include "game/audio/sound_manager.h"
#include "game/common/prefs_store.h"
#include "game/framework/event_dispatcher.h"
#include "game/framework/singletons/first_instance.h"
#include "game/framework/ui/click_sound.h"

namespace pawpair {
namespace {

// The write must come before the dispatch, because ApplySwitches ignores the event's value and
// reads the store. Listeners that do use the value must cast the std::any to bool.
void StoreSwitch(const char* key, EventType changed, bool enable) {
    PrefsStore::SetBool(key, enable);
    framework::EventDispatcher::Instance().Dispatch(changed, std::any{enable});
}

}  // namespace

SoundController* SoundController::Instance() {
    return framework::CurrentInstance<SoundController>();
}

bool SoundController::SoundEnable() {
    return PrefsStore::GetBool(SOUND_KEY, true);
}

void SoundController::SetSoundEnable(bool enable) {
    StoreSwitch(SOUND_KEY, EventType::SOUND_CHANGE, enable);
}

bool SoundController::SfxEnable() {
    return PrefsStore::GetBool(SFX_KEY, true);
}

void SoundController::SetSfxEnable(bool enable) {
    StoreSwitch(SFX_KEY, EventType::SFX_CHANGE, enable);
}

void SoundController::Awake() {
    ApplySwitches();
    // Only the first controller installs the click sound; the mutes above are applied to a
    // duplicate as well.
    if (framework::ClaimFirstInstance(*this)) {
        engine::WorldOf(*this).Service<framework::ClickSound>().Install(
            &SoundManager::PlaySoundButtonClick);
    }
}

void SoundController::OnEnable() {
    auto& dispatcher = framework::EventDispatcher::Instance();
    dispatcher.AddListener(EventType::SFX_CHANGE, this, &SoundController::OnSwitchChanged, 0);
    dispatcher.AddListener(EventType::SOUND_CHANGE, this, &SoundController::OnSwitchChanged, 0);
}

// Mirrors OnEnable: the same events, object and method, so that no listener is left behind.
void SoundController::OnDisable() {
    auto& dispatcher = framework::EventDispatcher::Instance();
    dispatcher.RemoveListener(EventType::SFX_CHANGE, this, &SoundController::OnSwitchChanged);
    dispatcher.RemoveListener(EventType::SOUND_CHANGE, this, &SoundController::OnSwitchChanged);
}

void SoundController::OnSwitchChanged(EventType /*type*/, const std::any& /*data*/) {
    ApplySwitches();
}

void SoundController::ApplySwitches() {
    if (music) {
        music->SetMute(!SoundEnable());
    }
    if (sfx) {
        sfx->SetMute(!SfxEnable());
    }
}

void SoundController::SetMusicVolume(float volume) {
    if (music) {
        music->SetVolume(volume);
    }
}

void SoundController::SetSfxVolume(float volume) {
    if (sfx) {
        sfx->SetVolume(volume);
    }
}

void SoundController::PlaySFXClip(framework::ClipRef clip, float vol) {
    if (sfx) {
        sfx->PlayOneShot(std::move(clip), vol);
    }
}

void SoundController::PlayMusicClip(framework::ClipRef clip, float /*vol*/) {
    if (music) {
        music->SetClip(std::move(clip));
        music->Play();
    }
}

}  // namespace pawpair
