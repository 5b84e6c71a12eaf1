/*
 * Stands in for a real sound output: it logs the requests it gets and keeps, per source, the
 * latest settings and the voices with their elapsed time. Voices make no sound and run out only as
 * Advance is called.
 */
#include "engine/audio/recording_mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/time.h"

namespace pawpair::engine {

void RecordingMixer::Record(MixerEvent event) {
    // The older half goes at once when the log is full: the log stays within twice its bound at a
    // cost of one move per request.
    if (events_.size() >= 2 * kKeptEvents) {
        events_.erase(events_.begin(), events_.end() - kKeptEvents);
    }
    events_.push_back(std::move(event));
}

void RecordingMixer::Play(AudioSourceId source, std::shared_ptr<const AudioClip> clip,
                          SourceSettings settings) {
    // The name is read before the clip is moved into its voice below. The clip must not be null;
    // AudioSource turns such calls away first.
    Record({MixerEvent::Kind::Play, source, clip->name(), 1, settings});
    SourceState& state = sources_[source];
    state.settings = settings;
    // One-shots stay, so a source has at most one voice of its own.
    std::erase_if(state.voices, [](const Voice& voice) { return !voice.oneShot; });
    state.voices.push_back({std::move(clip), false, 0});
}

void RecordingMixer::PlayOneShot(AudioSourceId source, std::shared_ptr<const AudioClip> clip,
                                 float volumeScale, SourceSettings settings) {
    Record({MixerEvent::Kind::PlayOneShot, source, clip->name(), volumeScale, settings});
    SourceState& state = sources_[source];
    // These settings replace the source's earlier ones, so they also govern its own voice, loop
    // included.
    state.settings = settings;
    state.voices.push_back({std::move(clip), true, 0});
}

void RecordingMixer::Stop(AudioSourceId source) {
    // A source not seen before is logged too, with default settings. A known one keeps its entry
    // and settings after its voices are cleared.
    Record({MixerEvent::Kind::Stop, source, {}, 1, SettingsOf(source)});
    if (auto found = sources_.find(source); found != sources_.end()) {
        found->second.voices.clear();
    }
}

void RecordingMixer::Configure(AudioSourceId source, SourceSettings settings) {
    Record({MixerEvent::Kind::Configure, source, {}, 1, settings});
    sources_[source].settings = settings;
}

bool RecordingMixer::IsPlaying(AudioSourceId source) const {
    auto found = sources_.find(source);
    return found != sources_.end() &&
           std::any_of(found->second.voices.begin(), found->second.voices.end(),
                       [](const Voice& v) { return !v.oneShot; });
}

void RecordingMixer::Advance(float seconds) {
    for (auto& [id, state] : sources_) {
        for (Voice& voice : state.voices) {
            voice.elapsed += seconds;
            // A looping voice stays within its current pass, so that ending the loop lets it
            // finish.
            const double length = voice.clip->lengthSeconds();
            // The length test keeps fmod from dividing by zero for an empty clip. For a
            // half-second clip, 0.48 elapsed plus 0.1 wraps to 0.08.
            if (!voice.oneShot && state.settings.loop && length > 0) {
                voice.elapsed = std::fmod(voice.elapsed, length);
            }
        }
        const bool sourceLoops = state.settings.loop;
        // Finished voices are erased after the loop above, because erasing inside it would
        // invalidate its iterators.
        std::erase_if(state.voices, [sourceLoops](const Voice& voice) {
            const bool looping = !voice.oneShot && sourceLoops;
            return !looping && HasElapsed(voice.elapsed, voice.clip->lengthSeconds());
        });
    }
}

size_t RecordingMixer::VoiceCount(AudioSourceId source) const {
    auto found = sources_.find(source);
    return found == sources_.end() ? 0 : found->second.voices.size();
}

SourceSettings RecordingMixer::SettingsOf(AudioSourceId source) const {
    auto found = sources_.find(source);
    return found == sources_.end() ? SourceSettings{} : found->second.settings;
}

}  // namespace pawpair::engine
