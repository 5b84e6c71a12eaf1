/*
 * Plays clips by name as one-shots on an audio source that Initialize creates one frame after it
 * is started. Until then Play and Stop find no source and do nothing. PlayDelayed goes through
 * PlayAsync, which ends in Play.
 */
#include "game/framework/audio/framework_sound_controller.h"

#include <utility>

#include "engine/routine/routines.h"

namespace pawpair::framework {

engine::Routine SoundController::Initialize(GeneralOptions /*options*/) {
    engine::WeakRef<SoundController> self = this;
    co_await engine::NextFrame();
    // The component may be freed during the wait, so no member is touched before this check.
    if (!self) {
        co_return;
    }
    engine::GameObject& child = gameObject().CreateChild(kSourceName);
    engine::AudioSource& made = child.AddComponent<engine::AudioSource>();
    made.SetVolume(volume);
    go_ = child;
    source_ = made;
}

void SoundController::Play(const std::string& sound) {
    ClipRef clip = FindClip(audioClips, sound);
    if (clip && source_) {
        // One-shots overlap, so a new sound does not cut off an earlier one.
        source_->PlayOneShot(std::move(clip));
    }
}

void SoundController::PlayDelayed(const std::string& sound, float delay) {
    engine::Routines::Start(*this, PlayAsync(sound, delay));
}

engine::Routine SoundController::PlayAsync(std::string sound, float delay) {
    engine::WeakRef<SoundController> self = this;
    if (delay != 0) {
        co_await engine::WaitSeconds(delay);
    }
    if (self) {
        self->Play(sound);
    }
    co_await engine::NextFrame();
}

void SoundController::Stop() {
    if (source_) {
        source_->Stop();
    }
}

engine::Routine SoundController::StopAsync() {
    // Runs when the routine is started, not when StopAsync is called.
    Stop();
    co_await engine::NextFrame();
}

}  // namespace pawpair::framework
