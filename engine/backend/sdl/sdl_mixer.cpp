#include "engine/backend/sdl/sdl_mixer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/log.h"

namespace pawpair::engine {
namespace {

// The clips' own format (mono floats at the rate the content's sounds are made at), so that a
// clip plays from its own samples; SDL converts the mix to what the device takes.
constexpr int kDeviceFrequency = 22050;
constexpr int kDeviceChannels = 1;
constexpr int kBufferFrames = 512;  // about 23 ms of latency

}  // namespace

std::unique_ptr<SdlMixer> SdlMixer::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // No change allowed: SDL converts the mix for the device, a buffer at a time, rather than
    // every clip being converted whole.
    if (Mix_OpenAudioDevice(kDeviceFrequency, AUDIO_F32SYS, kDeviceChannels, kBufferFrames, nullptr,
                            0) != 0) {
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
    const size_t inputBytes = clip->samples().size() * sizeof(float);
    if (clip->samples().empty()) {
        Log::Warning("SdlMixer : the clip " + clip->name() + " has no samples");
        return nullptr;
    }
    std::vector<uint8_t> bytes;
    // SDL_mixer only reads a chunk's samples; the entry keeps the clip alive.
    auto* samples = reinterpret_cast<uint8_t*>(const_cast<float*>(clip->samples().data()));
    size_t length = inputBytes;
    if (clip->sampleRate() != frequency_ || format_ != AUDIO_F32SYS || deviceChannels_ != 1) {
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, 1, clip->sampleRate(), format_,
                              static_cast<uint8_t>(deviceChannels_), frequency_) < 0) {
            Log::Warning("SdlMixer : cannot convert the clip " + clip->name());
            return nullptr;
        }
        cvt.len = static_cast<int>(inputBytes);
        bytes.resize(inputBytes * static_cast<size_t>(std::max(cvt.len_mult, 1)));
        std::memcpy(bytes.data(), samples, inputBytes);
        cvt.buf = bytes.data();
        if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
            Log::Warning("SdlMixer : cannot convert the clip " + clip->name());
            return nullptr;
        }
        bytes.resize(static_cast<size_t>(cvt.needed ? cvt.len_cvt : cvt.len));
        samples = bytes.data();
        length = bytes.size();
    }
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(samples, static_cast<uint32_t>(length));
    if (!chunk) {
        return nullptr;
    }
    // The chunk points into the clip or into `bytes`, whose buffer the map keeps in place.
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
    // A converted copy is kept only while it plays: music heard once (the home screen's, in a
    // game) would otherwise hold its whole length in the device's format.
    std::erase_if(chunks_, [this](const auto& entry) {
        const Converted& converted = entry.second;
        if (converted.bytes.empty() || Plays(converted.chunk)) {
            return false;
        }
        Mix_FreeChunk(converted.chunk);
        return true;
    });
}

bool SdlMixer::Plays(const Mix_Chunk* chunk) const {
    const auto sounds = [&](const Voice& voice) { return voice.chunk == chunk && Sounding(voice); };
    return std::ranges::any_of(
               ownVoices_, [&](const auto& own) { return own.second && sounds(*own.second); }) ||
           std::ranges::any_of(oneShots_, [&](const auto& shots) {
               return std::ranges::any_of(shots.second, sounds);
           });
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
    DropEnded();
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
