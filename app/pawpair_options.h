#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/argument_reader.h"
#include "engine/platform/date_time_offset.h"
#include "engine/sdk/ads/local_rewarded_video_sdk.h"
#include "game/common/difficult_level.h"

namespace pawpair::app {

struct AppOptions {
    // The way of playing to go straight into (its save resumes); none: the home screen decides.
    std::optional<DifficultLevel> play;
    // None: the game's data directory (engine::DataDirectory).
    std::optional<std::filesystem::path> dataDir;
    // Of the window in screen coordinates, or of the offscreen screen in pixels.
    int width = 540;
    int height = 960;
    // --size was given; otherwise a window takes the largest 9:16 size the desktop has room for.
    bool sized = false;
    bool fullscreen = false;
    // Replays deals, reshuffles and effects; none: an unpredictable run.
    std::optional<uint64_t> seed;
    // Whether the local rewarded-video SDK fills its loads; flaky fills replay with the seed.
    engine::AdFill ads = engine::AdFill::Always;
    // The wall clock's instant at the start; none: the system's.
    std::optional<engine::DateTimeOffset> clock;
    bool mute = false;
    // No window: fixed 1/60 s frames as fast as the CPU allows, drawn offscreen.
    bool headless = false;
    std::optional<std::filesystem::path> script;
    bool version = false;
    bool help = false;
};

using ParsedAppOptions = ParsedArguments<AppOptions>;

// Arguments after the program name; "--name value" and "--name=value" both work. --headless
// without --script is refused.
ParsedAppOptions ParseAppOptions(std::span<const std::string_view> args);

extern const std::string_view kAppUsage;

}  // namespace pawpair::app
