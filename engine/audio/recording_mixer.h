#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/mixer.h"

namespace pawpair::engine {

// What a source asked the mixer to do, in the order asked.
struct MixerEvent {
    enum class Kind { Play, PlayOneShot, Stop, Configure };

    Kind kind;
    AudioSourceId source;
    std::string clip;  // empty for Stop and Configure
    float volumeScale = 1;
    SourceSettings settings;

    // The loudness the voice started at: 0 when muted, else volume x scale.
    float gain() const { return settings.mute ? 0.0f : settings.volume * volumeScale; }
};

// A mixer that plays nothing aloud: it keeps the log of requests and the voices that would be
// sounding, ending each when its clip's length has gone by, so tests can assert what played, at
// which volume and for how long. The headless world uses it unless another mixer is installed.
// The log keeps the newest requests, never fewer than kKeptEvents (nor more than twice that), so
// that a long headless run does not grow with every sound it plays.
class RecordingMixer final : public Mixer {
  public:
    static constexpr size_t kKeptEvents = 4096;

    void Play(AudioSourceId source, std::shared_ptr<const AudioClip> clip,
              SourceSettings settings) override;
    void PlayOneShot(AudioSourceId source, std::shared_ptr<const AudioClip> clip, float volumeScale,
                     SourceSettings settings) override;
    void Stop(AudioSourceId source) override;
    void Configure(AudioSourceId source, SourceSettings settings) override;
    bool IsPlaying(AudioSourceId source) const override;
    void Advance(float seconds) override;

    const std::vector<MixerEvent>& events() const { return events_; }
    void ClearEvents() { events_.clear(); }
    // The source's voices still sounding, its own voice and its one-shots.
    size_t VoiceCount(AudioSourceId source) const;
    // The settings last sent for the source (defaults for one never heard of).
    SourceSettings SettingsOf(AudioSourceId source) const;

  private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        bool oneShot = false;
        double elapsed = 0;
    };
    void Record(MixerEvent event);

    struct SourceState {
        SourceSettings settings;
        std::vector<Voice> voices;
    };

    std::vector<MixerEvent> events_;
    std::map<AudioSourceId, SourceState> sources_;
};

}  // namespace pawpair::engine
