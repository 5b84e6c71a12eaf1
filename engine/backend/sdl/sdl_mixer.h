#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/mixer.h"

struct Mix_Chunk;

namespace pawpair::engine {

// The mixer of the window build: every voice is a channel of SDL2_mixer, so many effects sound
// over the looping music track at once. The mix is made in the clips' own format, so that a voice
// plays its clip's samples where they are; a clip in another format is converted and the copy
// kept while a voice plays it.
class SdlMixer final : public Mixer {
  public:
    static constexpr int kChannels = 32;

    // Opens the audio device; null when there is none (the reason in `error`).
    static std::unique_ptr<SdlMixer> Open(std::string& error);
    ~SdlMixer() override;
    SdlMixer(const SdlMixer&) = delete;
    SdlMixer& operator=(const SdlMixer&) = delete;

    void Play(AudioSourceId source, std::shared_ptr<const AudioClip> clip,
              SourceSettings settings) override;
    void PlayOneShot(AudioSourceId source, std::shared_ptr<const AudioClip> clip, float volumeScale,
                     SourceSettings settings) override;
    void Stop(AudioSourceId source) override;
    void Configure(AudioSourceId source, SourceSettings settings) override;
    bool IsPlaying(AudioSourceId source) const override;
    void Advance(float) override {}

  private:
    struct Voice {
        int channel;
        Mix_Chunk* chunk;
        float volumeScale;
    };
    struct Converted {
        std::shared_ptr<const AudioClip> clip;
        std::vector<uint8_t> bytes;  // empty: the chunk plays the clip's own samples
        Mix_Chunk* chunk;
    };

    SdlMixer(int frequency, uint16_t format, int channels)
        : frequency_{frequency}, format_{format}, deviceChannels_{channels} {}
    Mix_Chunk* ChunkOf(const std::shared_ptr<const AudioClip>& clip);
    std::optional<Voice> Start(const std::shared_ptr<const AudioClip>& clip, float volumeScale,
                               SourceSettings settings, bool loop);
    static void ApplyVolume(const Voice& voice, SourceSettings settings);
    bool Sounding(const Voice& voice) const;
    // Whether a voice plays the chunk.
    bool Plays(const Mix_Chunk* chunk) const;
    // Forgets voices that have ended, so that their channels go to other sources, and the
    // converted copies no voice plays.
    void DropEnded();

    int frequency_;
    uint16_t format_;
    int deviceChannels_;
    std::map<const AudioClip*, Converted> chunks_;
    std::map<AudioSourceId, std::optional<Voice>> ownVoices_;
    std::map<AudioSourceId, std::vector<Voice>> oneShots_;
};

}  // namespace pawpair::engine
