/*
 * Turns the sounds of audio sources into channels of SDL_mixer. A source has at most one voice of
 * its own, replaced by each Play, and a list of one-shots that may overlap. Both kinds go through
 * Start, which converts the clip on first use, picks a free channel and sets its volume. SDL_mixer
 * hands a channel number out again once its sound ends, so a stored voice's channel is touched
 * only after Sounding has confirmed that it still plays that voice's chunk.
 */
#include "engine/backend/sdl/sdl_mixer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/log.h"

namespace pawpair::engine {
namespace {

constexpr int kDeviceFrequency = 44100;
constexpr int kDeviceChannels = 2;
constexpr int kBufferFrames = 1024;  // about 23 ms of latency

}  // namespace

// The device may settle on another format than the one asked for, so the mixer keeps what
// Mix_QuerySpec reports and converts clips to that. When the device cannot be opened, the audio
// subsystem started just before is given back.
std::unique_ptr<SdlMixer> SdlMixer::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(kDeviceFrequency, AUDIO_S16SYS, kDeviceChannels, kBufferFrames) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int frequency = 0;
    uint16_t format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &format, &channels);
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlMixer>{new SdlMixer{frequency, format, channels}};
}

// Channels are silenced before their chunks are freed, and the chunks are freed while SDL_mixer is
// still open. Mix_FreeChunk leaves sample memory handed over by Mix_QuickLoad_RAW alone; the map's
// vectors own it.
SdlMixer::~SdlMixer() {
    Mix_HaltChannel(-1);
    for (auto& [clip, converted] : chunks_) {
        Mix_FreeChunk(converted.chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixer::ChunkOf(const std::shared_ptr<const AudioClip>& clip) {
    if (auto found = chunks_.find(clip.get()); found != chunks_.end()) {
        return found->second.chunk;
    }
    SDL_AudioCVT cvt;
    if (clip->samples().empty() ||
        SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, clip->sampleRate(), format_,
                          static_cast<uint8_t>(deviceChannels_), frequency_) < 0) {
        Log::Warning("SdlMixer : cannot convert the clip " + clip->name());
        return nullptr;
    }
    const size_t inputBytes = clip->samples().size() * sizeof(float);
    cvt.len = static_cast<int>(inputBytes);
    // SDL converts in place, so the buffer has room for the largest stage: len_mult times the
    // input. A clip of 441 samples is 441 * 4 = 1764 bytes before that factor.
    std::vector<uint8_t> bytes(inputBytes * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(bytes.data(), clip->samples().data(), inputBytes);
    cvt.buf = bytes.data();
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        Log::Warning("SdlMixer : cannot convert the clip " + clip->name());
        return nullptr;
    }
    // Without a needed conversion SDL_ConvertAudio did not run, and the input length stands.
    bytes.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(bytes.data(), static_cast<uint32_t>(bytes.size()));
    if (!chunk) {
        return nullptr;
    }
    // The chunk points into `bytes`, whose buffer the map keeps in place.
    chunks_.emplace(clip.get(), Converted{clip, std::move(bytes), chunk});
    return chunk;
}

// A busy channel may have gone to another sound since; its chunk tells.
bool SdlMixer::Sounding(const Voice& voice) const {
    return Mix_Playing(voice.channel) != 0 && Mix_GetChunk(voice.channel) == voice.chunk;
}

void SdlMixer::DropEnded() {
    for (auto& [source, voice] : ownVoices_) {
        if (voice && !Sounding(*voice)) {
            voice.reset();
        }
    }
    for (auto& [source, voices] : oneShots_) {
        std::erase_if(voices, [this](const Voice& voice) { return !Sounding(voice); });
    }
}

void SdlMixer::ApplyVolume(const Voice& voice, SourceSettings settings) {
    // A volume of 0.5 and a scale of 0.5 give a gain of 0.25, which sets the channel to 0.25 * 128
    // = 32. Gains above 1 are cut to full volume.
    const float gain = settings.mute ? 0.0f : settings.volume * voice.volumeScale;
    Mix_Volume(voice.channel,
               static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

std::optional<SdlMixer::Voice> SdlMixer::Start(const std::shared_ptr<const AudioClip>& clip,
                                               float volumeScale, SourceSettings settings,
                                               bool loop) {
    // Ended voices are forgotten before a channel is picked: a channel reused for the same clip
    // carries the same chunk, and the old voice would seem to sound again.
    DropEnded();
    Mix_Chunk* chunk = clip ? ChunkOf(clip) : nullptr;
    if (!chunk) {
        return std::nullopt;
    }
    // The volume is set before the channel starts, so that no sample sounds at the old volume.
    const int channel = Mix_GroupAvailable(-1);
    if (channel < 0) {
        Log::Warning("SdlMixer : every channel is busy; " + clip->name() + " is not played");
        return std::nullopt;
    }
    const Voice voice{channel, chunk, volumeScale};
    ApplyVolume(voice, settings);
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        return std::nullopt;
    }
    return voice;
}

void SdlMixer::Play(AudioSourceId source, std::shared_ptr<const AudioClip> clip,
                    SourceSettings settings) {
    if (auto& own = ownVoices_[source]; own && Sounding(*own)) {
        Mix_HaltChannel(own->channel);
    }
    // With a null or unconvertible clip the source ends up without a voice, its earlier one
    // already halted.
    ownVoices_[source] = Start(clip, 1, settings, settings.loop);
}

void SdlMixer::PlayOneShot(AudioSourceId source, std::shared_ptr<const AudioClip> clip,
                           float volumeScale, SourceSettings settings) {
    if (auto voice = Start(clip, volumeScale, settings, false)) {
        oneShots_[source].push_back(*voice);
    }
}

void SdlMixer::Stop(AudioSourceId source) {
    if (auto& own = ownVoices_[source]; own) {
        if (Sounding(*own)) {
            Mix_HaltChannel(own->channel);
        }
        own.reset();
    }
    for (const Voice& voice : oneShots_[source]) {
        if (Sounding(voice)) {
            Mix_HaltChannel(voice.channel);
        }
    }
    oneShots_.erase(source);
}

void SdlMixer::Configure(AudioSourceId source, SourceSettings settings) {
    // SDL_mixer cannot change the looping of a channel that plays: a new loop setting applies
    // from the next Play.
    if (auto& own = ownVoices_[source]; own && Sounding(*own)) {
        ApplyVolume(*own, settings);
    }
    for (const Voice& voice : oneShots_[source]) {
        if (Sounding(voice)) {
            ApplyVolume(voice, settings);
        }
    }
}

bool SdlMixer::IsPlaying(AudioSourceId source) const {
    auto found = ownVoices_.find(source);
    return found != ownVoices_.end() && found->second && Sounding(*found->second);
}

}  // namespace pawpair::engine
