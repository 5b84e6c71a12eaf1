/*
 * Keeps one process-wide map from clip name to shared clip, which Register fills and Load reads,
 * and offers a linear search for callers holding their own list. Nothing here locks the map.
 */
#include "game/framework/audio/audio_clips.h"

#include <algorithm>
#include <map>
#include <string>
#include <utility>

namespace pawpair::framework {
namespace {

// The transparent std::less<> lets Load search by string_view without building a string.
std::map<std::string, ClipRef, std::less<>>& Registry() {
    static std::map<std::string, ClipRef, std::less<>> clips;
    return clips;
}

}  // namespace

void AudioClips::Register(ClipRef clip) {
    if (clip) {
        // Copies the key out before clip is moved into the map.
        std::string name = clip->name();
        Registry().insert_or_assign(std::move(name), std::move(clip));
    }
}

ClipRef AudioClips::Load(std::string_view name) {
    auto found = Registry().find(name);
    return found != Registry().end() ? found->second : nullptr;
}

ClipRef FindClip(const std::vector<ClipRef>& clips, std::string_view name) {
    auto found = std::find_if(clips.begin(), clips.end(),
                              [&](const ClipRef& clip) { return clip && clip->name() == name; });
    return found != clips.end() ? *found : nullptr;
}

}  // namespace pawpair::framework
