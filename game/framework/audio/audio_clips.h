#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace pawpair::framework {

using ClipRef = std::shared_ptr<const engine::AudioClip>;

// The game's sound clips by resource name, for the run: content registers the clips it makes at
// start-up, catalogues and scene builders look them up.
class AudioClips {
  public:
    // Replaces a clip registered under the same name.
    static void Register(ClipRef clip);
    // Null when no clip bears the name.
    static ClipRef Load(std::string_view name);
};

// The first clip of `clips` whose name is exactly `name`, or null.
ClipRef FindClip(const std::vector<ClipRef>& clips, std::string_view name);

}  // namespace pawpair::framework
