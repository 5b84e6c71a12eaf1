/*
 * Plays one music track at a time on a source made by Initialize, with an optional delay and
 * fade-in. Play sets up the source and either starts it or leaves that to the StartAfter routine;
 * Update then advances the fade and clears `isPlaying_` once the track has ended.
 */
#include "game/framework/audio/music_controller.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/math.h"
#include "engine/core/time.h"
#include "game/common/float_text.h"
#include "game/common/report.h"

namespace pawpair::framework {

engine::Routine MusicController::Initialize(GeneralOptions /*options*/) {
    engine::WeakRef<MusicController> self = this;
    co_await engine::NextFrame();
    if (!self) {
        co_return;
    }
    engine::GameObject& child = gameObject().CreateChild(kSourceName);
    go_ = child;
    // No volume is set here, because Play sets it before a track starts.
    source_ = child.AddComponent<engine::AudioSource>();
}

void MusicController::Play(const std::string& sound, bool loop, float delay) {
    ClipRef clip = FindClip(audioClips, sound);
    engine::AudioSource* music = source();
    if (!clip || music == nullptr) {
        return;
    }
    music->SetClip(std::move(clip));
    if (shouldFadeIn) {
        currentVolume_ = 0;
        music->SetVolume(0);
    } else {
        music->SetVolume(volume);
    }
    music->SetLoop(loop);
    // Cancels a start still pending from an earlier Play, which would otherwise start the new clip
    // at the old time.
    delayedStart_.Stop();
    if (delay > 0) {
        delayedStart_ = engine::Routines::Start(*this, StartAfter(delay));
    } else {
        music->Play();
    }
    // Set even while the start is pending, so Update fades and watches the track from now on.
    isPlaying_ = true;
}

engine::Routine MusicController::StartAfter(float delay) {
    co_await engine::WaitSecondsRealtime(delay);
    if (engine::AudioSource* music = source()) {
        music->Play();
    }
}

engine::Routine MusicController::PlayAsync(std::string sound, bool loop, float delay) {
    engine::WeakRef<MusicController> self = this;
    if (delay != 0) {
        co_await engine::WaitSeconds(delay);
    }
    if (self) {
        // The delay has already been waited out in game time, so Play gets 0 and starts the source
        // at once.
        self->Play(sound, loop, 0);
    }
    co_await engine::NextFrame();
}

void MusicController::StopSource() {
    delayedStart_.Stop();
    if (engine::AudioSource* music = source()) {
        music->Stop();
    }
}

void MusicController::Stop() {
    StopSource();
    isPlaying_ = false;
}

engine::Routine MusicController::StopAsync() {
    // Leaves `isPlaying_` set; Update clears it when it finds the source stopped.
    StopSource();
    co_await engine::NextFrame();
}

void MusicController::SetVolume(float value) {
    float clamped = std::clamp(value, 0.0f, 1.0f);
    volume = clamped;
    engine::AudioSource* music = source();
    if (music != nullptr) {
        music->SetMute(clamped == 0);
    }
    // While nothing plays, storing the value is enough, since Play reads `volume` when it starts a
    // track.
    if (isPlaying_) {
        Report::Info("Volumn " + FloatToText(clamped));
        if (music != nullptr) {
            music->SetVolume(clamped);
        }
    }
}

void MusicController::Update() {
    engine::AudioSource* music = source();
    if (!isPlaying_ || music == nullptr) {
        return;
    }
    if (shouldFadeIn) {
        // The clamp keeps a long frame from overshooting the target. With a frame of 1/60 s and
        // `fadeTime` 0.15 the step is 0.0025, so a fade towards 0.8 goes from 0 to 0.002 in its
        // first frame.
        float step = std::clamp(engine::Time::deltaTime() * fadeTime, 0.0f, 1.0f);
        currentVolume_ = engine::Lerp(currentVolume_, volume, step);
        music->SetVolume(currentVolume_);
    }
    // A start still waiting out its delay counts as playing.
    if (!delayedStart_.IsRunning() && !music->isPlaying()) {
        isPlaying_ = false;
    }
}

}  // namespace pawpair::framework
