#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_probe.h"
#include "app/script.h"
#include "app/script_runner.h"
#include "app/sim_record.h"
#include "app/sim_soak.h"
#include "engine/backend/backend.h"
#include "engine/platform/adjustable_clock.h"
#include "engine/sdk/ads/frame_sdk_clock_drive.h"
#include "engine/sdk/ads/sdk_clock.h"

namespace pawpair::app {

// The game as the simulator plays it: one headless world with the game's content and persistent
// objects, its services around an in-memory store, the analytics log in a folder of its own that
// goes with it. Runs follow one another in it: each starts on a fresh profile, and its world is
// seeded for it once its game scene is in, before the game deals, so that a run plays the same
// whatever ran before it in the process. Every scene switch is checked by a LeakWatch.
class SimGame {
  public:
    // Null, with the reason in `error`, when the world cannot be made.
    static std::unique_ptr<SimGame> Open(std::string& error);
    ~SimGame();
    SimGame(const SimGame&) = delete;
    SimGame& operator=(const SimGame&) = delete;

    engine::World& world() { return backend_->world(); }
    // One frame; false once the game has quit.
    bool Step();
    // A tap, a press or a pair's taps, carried out as a script's line is; the message of what
    // went wrong, else empty.
    std::string Perform(ScriptCommand command);
    // The running level; none outside a started game.
    std::optional<GameReading> Read() { return probe_.readGame(world()); }
    // What tappair would tap now; none while the board takes no taps.
    std::vector<Cell> PairTaps() { return probe_.pairTaps(world()); }
    // A dialog or another frame is open over the screen.
    bool FrameOpen() const;

    // Into a new game at the run's level on a fresh profile: launched straight from the game
    // screen or, with `viaHome`, from the home screen's button of the difficulty (the first run
    // of a process comes in from the program's first scene). The world is seeded with
    // `worldSeed` once the game scene is in. The message of what went wrong, else empty.
    std::string StartRun(DifficultLevel difficulty, int32_t level, uint64_t worldSeed,
                         bool viaHome);

    const LeakWatch& leaks() const { return leaks_; }

  private:
    SimGame() = default;
    // Steps until `done` holds after a frame, for at most `seconds` of game time; false when it
    // never did.
    template <class Done>
    bool StepUntil(Done done, double seconds);
    std::string ComeHome();

    // Declared before the backend: the ad SDK and the platform, owned by the world, count on them.
    engine::FrameSdkClock adClock_;
    engine::AdjustableClock wallClock_;
    std::filesystem::path folder_;
    std::unique_ptr<engine::Backend> backend_;
    std::optional<engine::FrameSdkClockDrive> drive_;
    GameProbe probe_;
    std::ostringstream dumps_;  // the runner's dump lines; the simulator asks for none
    std::optional<ScriptRunner> runner_;
    LeakWatch leaks_;
    // The world's scene loads, and the active scene's name, after the last frame.
    uint64_t scenesLoaded_ = 0;
    std::string scene_;
    bool started_ = false;
};

}  // namespace pawpair::app
