/*
 * Builds a headless world holding the game and brings it, run after run, to the point where a
 * seeded game is about to be dealt. Open assembles the world, and StartRun then resets the
 * profile, switches scenes and seeds the random streams. Frames pass through Step, which notices
 * scene switches by the world's load counter and has each one checked for leaks, while Perform
 * hands taps and presses to the script runner. Clocks, store and analytics folder belong to the
 * object, so nothing is shared with a player's real profile.
 */
#include "app/sim_game.h"

#include <unistd.h>

#include <system_error>
#include <utility>

#include "app/app_services.h"
#include "app/game_screen_probe.h"
#include "app/pawpair_app.h"
#include "app/persistent_objects.h"
#include "app/screen_controls.h"
#include "content/fonts.h"
#include "content/register.h"
#include "engine/backend/open/open_backend.h"
#include "engine/core/random_streams.h"
#include "engine/platform/date_time_offset.h"
#include "engine/render/frame_renderer.h"
#include "engine/routine/routines.h"
#include "engine/store/key_value_store.h"
#include "game/common/prefs_store.h"
#include "game/common/scene_names.h"
#include "game/flow/settings.h"
#include "game/framework/scene/scene_manager.h"
#include "game/framework/ui/stack_ui.h"
#include "game/meta/home/home_scene.h"

namespace pawpair::app {
namespace {

// Where the wall clock starts, running with the frames: the wheel's cooldowns replay.
constexpr const char* kWallClockStart = "2026-01-01T12:00:00.0000000+00:00";
// Game seconds a scene switch may take before the simulator gives up on it.
constexpr double kSwitchPatience = 10;

// A new player who has seen the tutorial, chose this difficulty and starts its next game at
// `level`.
void FreshProfile(DifficultLevel difficulty, int32_t level) {
    // Everything is deleted first, so no setting of an earlier run can carry over into the next.
    PrefsStore::DeleteAll();
    Settings::SetHasDemo(true);
    Settings::SetSaveMode(difficulty == DifficultLevel::Hard ? 1 : 0);
    Settings::SetLevelSave(level);
}

void SeedWorld(engine::World& world, uint64_t seed) {
    world.Service<engine::RandomStreams>().Seed(seed);
}

std::filesystem::path MakeFolder(std::string& error) {
    // mkdtemp replaces the six X in place, so it needs a writable string, which afterwards holds
    // the folder's real name.
    std::string pattern = (std::filesystem::temp_directory_path() / "pawpair-sim-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        error = "cannot make a folder for the analytics log in " +
                std::filesystem::temp_directory_path().string();
        // The empty path is the sign of failure that Open tests for.
        return {};
    }
    return pattern;
}

}  // namespace

// The order matters: the services need the world, and the content and persistent objects are
// created once the services are installed. On a failed step the unique_ptr destroys the half-built
// object, and the destructor removes a folder already made.
std::unique_ptr<SimGame> SimGame::Open(std::string& error) {
    std::unique_ptr<SimGame> game{new SimGame};
    game->folder_ = MakeFolder(error);
    if (game->folder_.empty()) {
        return nullptr;
    }
    engine::BackendSettings settings;
    settings.kind = engine::BackendKind::Headless;
    settings.sound = false;
    settings.fonts = content::Fonts();
    game->backend_ = engine::OpenBackend(settings);
    if (!game->backend_) {
        error = "cannot open a headless world (the line above says why)";
        return nullptr;
    }
    engine::World& world = game->world();
    // Nobody looks at the frames: none is built.
    world.Service<engine::FrameRenderer>().SetBuildOnDemand(true);
    // The clock reads the world's unscaled time and not the computer's, so replaying the same
    // frames gives the same times. The start text is dereferenced unchecked and must remain
    // parseable.
    game->wallClock_ = engine::AdjustableClock{*engine::ParseRoundTrip(kWallClockStart),
                                               [&world] { return world.clock().unscaledTime; }};
    // The services are given the address of a member. It holds because the object lives on the
    // heap and cannot be copied.
    InstallAppServices(world, engine::KeyValueStore::OpenInMemory(),
                       game->folder_ / "analytics.jsonl", true, engine::LocalAdSettings{},
                       game->adClock_, &game->wallClock_);
    game->drive_.emplace(world, game->adClock_);
    content::Register(world);
    CreatePersistentObjects(world);
    game->probe_ = GameScreenProbe();
    game->runner_.emplace(*game->backend_, game->probe_, game->dumps_, &game->wallClock_);
    // Taken after the setup, so that Step does not take scenes loaded up to here for a switch.
    game->scenesLoaded_ = world.scenesLoaded();
    game->scene_ = world.activeScene().name();
    return game;
}

SimGame::~SimGame() {
    // The world goes first: its analytics write their last lines into the folder.
    runner_.reset();
    // The drive was built on the world, so it goes before the backend that owns the world.
    drive_.reset();
    backend_.reset();
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

bool SimGame::Step() {
    if (!backend_->Step()) {
        return false;
    }
    engine::World& world = this->world();
    // Compares the load counter and not the scene's name, because going from one game straight
    // into the next loads a scene of the same name.
    if (world.scenesLoaded() != scenesLoaded_) {
        scenesLoaded_ = world.scenesLoaded();
        // exchange stores the new name and returns the old one, which gives both ends of the
        // switch for the leak check.
        std::string from = std::exchange(scene_, world.activeScene().name());
        leaks_.Check({std::move(from), scene_}, CountLive(world));
    }
    return true;
}

std::string SimGame::Perform(ScriptCommand command) {
    // The command comes from no script, so its line number is 0 and the message is returned below
    // without it.
    const ScriptLine line{0, std::move(command)};
    const ScriptOutcome outcome = runner_->Run({&line, 1});
    // The simulator taps only while no switch is under way: none may end within the runner's
    // frames, unseen.
    if (world().scenesLoaded() != scenesLoaded_) {
        // The runner steps frames by itself, past Step and its leak check. A load in them would go
        // unchecked, so it is reported ahead of the runner's own outcome.
        return "a scene came in while the simulator tapped";
    }
    return outcome.error ? outcome.error->message : std::string{};
}

bool SimGame::FrameOpen() const {
    const framework::StackUI* stack = framework::StackUI::Instance();
    // Without a stack no frame can be open, so null counts as false.
    return stack != nullptr && !stack->GetFrames().empty();
}

template <class Done>
bool SimGame::StepUntil(Done done, double seconds) {
    // The limit is in game time. `done` is tested before the first step, so a condition that
    // already holds costs no frame, and again after the last one before the time is looked at.
    const double until = world().clock().time + seconds;
    while (!done()) {
        if (world().clock().time >= until || !Step()) {
            return false;
        }
    }
    return true;
}

std::string SimGame::ComeHome() {
    framework::SceneManager* switcher = framework::SceneManager::Instance();
    if (switcher == nullptr) {
        return "no scene switcher to go home with";
    }
    engine::Routines::StartGlobal(switcher->LoadSceneAsync(kHomeScene));
    const bool home = StepUntil(
        [&] {
            // Looked up anew after each frame, with null meaning not ready yet. The scene's name
            // alone is not enough: the switcher must also be back to Normal, so that the button
            // press in StartRun does not fall into a switch still under way.
            const framework::SceneManager* idle = framework::SceneManager::Instance();
            return world().activeScene().name() == kHomeScene && idle != nullptr &&
                   idle->state() == framework::SceneManagerState::Normal;
        },
        kSwitchPatience);
    return home ? std::string{} : "the home screen did not come in";
}

std::string SimGame::StartRun(DifficultLevel difficulty, int32_t level, uint64_t worldSeed,
                              bool viaHome) {
    FreshProfile(difficulty, level);
    // Between two games the game scene is already active, so its name would satisfy the wait below
    // at once. Asking for a count above this one makes sure a new load has happened.
    const uint64_t before = scenesLoaded_;
    // The first run comes in through the first scene whatever `viaHome` says.
    if (!started_) {
        started_ = true;
        framework::SceneManager* switcher = framework::SceneManager::Instance();
        if (switcher == nullptr) {
            return "no scene switcher to start with";
        }
        // As the program starts: the home screen passes through into the difficulty chosen.
        engine::Routines::StartGlobal(switcher->LoadSceneAsync(std::string{kFirstScene}));
    } else if (viaHome) {
        if (std::string error = ComeHome(); !error.empty()) {
            return error;
        }
        // Pressed through the runner like a script's command, so the real button is used and a
        // missing one is reported.
        if (std::string error = Perform(
                PressCommand{difficulty == DifficultLevel::Hard ? "HardButton" : "NormalButton"});
            !error.empty()) {
            return error;
        }
    } else {
        HomeScene::Launch(GameMode::Time, difficulty, false);
    }
    // Step updates the counter and the name together, so both describe the same frame.
    const bool in = StepUntil([&] { return scenesLoaded_ > before && scene_ == kTimeModeScene; },
                              kSwitchPatience);
    if (!in) {
        return "the game scene did not come in";
    }
    // A reading means that the game is already running, and a seed set now would come too late for
    // its deal.
    if (Read()) {
        return "the game started before the simulator could seed it";
    }
    // The game left behind stored its interrupted game on its way out.
    FreshProfile(difficulty, level);
    // Seeding comes last and no frame is stepped after it, so the caller's next Step is the first
    // to draw from the fresh streams.
    SeedWorld(world(), worldSeed);
    return {};
}

}  // namespace pawpair::app
