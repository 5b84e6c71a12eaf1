#include "engine/audio/audio_source.h"

#include <algorithm>
#include <atomic>
#include <string>

#include "engine/audio/audio_output.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace pawpair::engine {
namespace {

// The mixer of the source's own world.
Mixer& MixerOf(const AudioSource& source) {
    return WorldOf(source).Service<AudioOutput>().mixer();
}

}  // namespace

AudioSource::AudioSource() {
    // Process-wide, so that ids stay unique when a mixer outlives a world or a world swaps mixers.
    static std::atomic<AudioSourceId> lastId{0};
    id_ = ++lastId;
}

void AudioSource::SetVolume(float volume) {
    settings_.volume = std::clamp(volume, 0.0f, 1.0f);
    SendSettings();
}

void AudioSource::SetMute(bool mute) {
    settings_.mute = mute;
    SendSettings();
}

void AudioSource::SetLoop(bool loop) {
    settings_.loop = loop;
    SendSettings();
}

void AudioSource::Play() {
    if (!clip_) {
        Log::Warning("AudioSource::Play : " + name() + " has no clip");
        return;
    }
    if (Mixer* mixer = PlayableMixer("Play")) {
        mixer->Play(id_, clip_, settings_);
        sounding_ = true;
    }
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip) {
        Log::Warning("AudioSource::PlayOneShot : called on " + name() + " without a clip");
        return;
    }
    if (Mixer* mixer = PlayableMixer("PlayOneShot")) {
        mixer->PlayOneShot(id_, std::move(clip), std::max(volumeScale, 0.0f), settings_);
        sounding_ = true;
    }
}

void AudioSource::Stop() {
    if (sounding_) {
        MixerOf(*this).Stop(id_);
        sounding_ = false;
    }
}

bool AudioSource::isPlaying() const {
    return sounding_ && MixerOf(*this).IsPlaying(id_);
}

void AudioSource::OnDisable() {
    Stop();
}

Mixer* AudioSource::PlayableMixer(const char* operation) const {
    if (!isActiveAndEnabled()) {
        Log::Warning(std::string{"AudioSource::"} + operation + " : " + name() +
                     " is disabled and cannot play");
        return nullptr;
    }
    return &MixerOf(*this);
}

void AudioSource::SendSettings() {
    // A silent source has no voices to change; the mixer gets the settings with its next Play.
    if (sounding_) {
        MixerOf(*this).Configure(id_, settings_);
    }
}

}  // namespace pawpair::engine
