#include "app/pawpair_app.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

#include "app/app_services.h"
#include "app/pawpair_options.h"
#include "app/persistent_objects.h"
#include "app/script.h"
#include "app/script_runner.h"
#include "content/fonts.h"
#include "content/register.h"
#include "engine/backend/open/open_backend.h"
#include "engine/core/build_info.h"
#include "engine/core/log.h"
#include "engine/core/random_streams.h"
#include "engine/platform/adjustable_clock.h"
#include "engine/platform/data_directory.h"
#include "engine/platform/wall_clock.h"
#include "engine/resources/content_files.h"
#include "engine/routine/routines.h"
#include "engine/scene/scenes.h"
#include "engine/sdk/ads/frame_sdk_clock_drive.h"
#include "engine/sdk/ads/sdk_clock.h"
#include "game/flow/settings.h"
#include "game/framework/scene/scene_manager.h"

namespace pawpair::app {
namespace {

// The key of the local ad SDK's stream among the streams derived from the run's seed.
constexpr uint64_t kAdFillsKey = 0xADF111;

// The script's lines, or the exit code after saying what is wrong.
std::variant<std::vector<ScriptLine>, int> LoadScript(const std::filesystem::path& file,
                                                      std::ostream& err) {
    std::ifstream in{file, std::ios::binary};
    std::error_code folder;
    if (!in.is_open() || std::filesystem::is_directory(file, folder)) {
        err << "pawpair: cannot read the script " << file.string() << "\n";
        return kExitUsage;
    }
    const std::string text{std::istreambuf_iterator<char>{in}, std::istreambuf_iterator<char>{}};
    if (in.bad()) {
        err << "pawpair: cannot read the script " << file.string() << "\n";
        return kExitUsage;
    }
    ParsedScript parsed = ParseScript(text);
    if (parsed.error) {
        err << parsed.error->ToString() << "\n";
        return kExitUsage;
    }
    return std::move(parsed.lines);
}

// The clocks a run's world reads through pointers.
struct RunClocks {
    engine::FrameSdkClock frame;
    engine::AdjustableClock wall;
};

// A window's frames until the player quits. In a page Run() never returns and the frames reuse
// this stack, so there the clocks are let go of, to live as long as the page.
void RunWindow(engine::Backend& backend, std::unique_ptr<RunClocks>& clocks) {
#ifdef __EMSCRIPTEN__
    static_cast<void>(clocks.release());
#else
    static_cast<void>(clocks);
#endif
    backend.Run();
}

std::unique_ptr<engine::Backend> OpenScreen(const AppOptions& options) {
    engine::BackendSettings settings;
    settings.kind = options.headless ? engine::BackendKind::Offscreen : engine::BackendKind::Window;
    settings.width = options.width;
    settings.height = options.height;
    settings.fullscreen = options.fullscreen;
    settings.fitDesktop = !options.sized;
    // A muted run records what would play and leaves the player's stored sound switches alone.
    settings.sound = !options.mute;
    settings.fonts = content::Fonts();
    return engine::OpenBackend(settings);
}

void SayCannotKeepProgress(const std::filesystem::path& dataDir, bool headless, std::ostream& err) {
    const std::string store = (dataDir / "prefs.sqlite").string();
    engine::Log::Error("pawpair : no store at " + store + ", so the game does not start");
    err << "pawpair: the saved progress in " << store
        << " cannot be opened (the error lines above say why: another running game has it, or it "
           "cannot be read and written), so the game does not start; nothing in it was changed.\n";
    if (headless) {
        return;
    }
    // A game started from a desktop launcher has no terminal to show the lines above. A message
    // box breaks lines only where the text does.
    engine::ShowMessageBox(
        "Pawpair cannot start",
        "The saved progress in\n" + store +
            "\ncannot be opened: another running game has it,\nor it cannot be read "
            "and written.\n\nSo the game does not start; nothing in it was changed.");
}

int Play(const AppOptions& options, std::optional<std::vector<ScriptLine>> script,
         const GameProbe& probe, std::ostream& out, std::ostream& err) {
    const std::filesystem::path dataDir = options.dataDir.value_or(engine::DataDirectory());
    // Before any window opens: a second game on the same data directory stops here, its message
    // box alone on the screen.
    std::unique_ptr<engine::KeyValueStore> store = OpenPlayerStore(dataDir);
    if (!store) {
        SayCannotKeepProgress(dataDir, options.headless, err);
        return kExitCannotStart;
    }

    // Made before the backend: the rewarded-video SDK, owned by the world, counts on the SDK
    // clock, and the platform reads the wall clock.
    auto clocks = std::make_unique<RunClocks>();
    engine::FrameSdkClock& frameClock = clocks->frame;
    engine::AdjustableClock& wallClock = clocks->wall;
#ifdef __EMSCRIPTEN__
    // A page has no threads for a clock that moves by itself (task_thread.h).
    constexpr bool frameDrivenAds = true;
#else
    const bool frameDrivenAds = options.headless;
#endif
    std::unique_ptr<engine::Backend> backend = OpenScreen(options);
    if (!backend) {
        err << "pawpair: cannot open " << (options.headless ? "the offscreen screen" : "a window")
            << " (the line above says why)\n";
        return kExitCannotStart;
    }
    engine::World& world = backend->world();
    engine::RandomStreams& streams = world.Service<engine::RandomStreams>();
    if (options.seed) {
        streams.Seed(*options.seed);
    }
    engine::SdkClock& adClock = frameDrivenAds ? static_cast<engine::SdkClock&>(frameClock)
                                               : engine::WallSdkClock::Shared();
    engine::LocalAdSettings ads;
    ads.fill = options.ads;
    // Its own stream, from the run's seed: its draws happen on its worker thread and at the
    // moments its loads end, so they must neither share nor move the world's.
    ads.seed = streams.Stream({kAdFillsKey}).NextU64();
    // Headless the wall clock runs with the frames, so that a seeded script replays exactly; in a
    // window it is the system clock, shifted to --clock.
    if (options.headless) {
        wallClock = engine::AdjustableClock{options.clock.value_or(engine::WallClock::Now()),
                                            [&world] { return world.clock().unscaledTime; }};
    } else if (options.clock) {
        wallClock.Set(*options.clock);
    }
    InstallAppServices(world, std::move(store), dataDir / "analytics.jsonl", options.headless, ads, adClock,
                       &wallClock);
    // Which installation a bug report comes from.
    engine::Log::Info("pawpair : content from " + engine::ContentDirectory().string() +
                      ", progress in " + dataDir.string());
    // Headless (and in a page) the SDK's delays pass with the frames, so a seeded script replays
    // exactly.
    std::optional<engine::FrameSdkClockDrive> drive;
    if (frameDrivenAds) {
        drive.emplace(world, frameClock);
    }

    content::Register(world);
    backend->SetBackground(content::ScreenBackground());
    if (!engine::Scenes::IsRegistered(kFirstScene)) {
        err << "pawpair: this build has no scene \"" << kFirstScene
            << "\" to start in, so there is nothing to play yet\n";
        return kExitCannotStart;
    }
    framework::SceneManager& scenes = CreatePersistentObjects(world);
    if (options.play) {
        // As if the player had chosen this way of playing at home after the tutorial: the home
        // screen passes straight through into it, resuming its save set's game.
        Settings::SetSaveMode(*options.play == DifficultLevel::Hard ? 1 : 0);
        Settings::SetHasDemo(true);
    }
    engine::Routines::StartGlobal(scenes.LoadSceneAsync(std::string{kFirstScene}));

    if (!script) {
        if (options.headless) {
            // Unpaced: a headless frame is 1/60 s of game time however fast it runs.
            while (backend->Step()) {
            }
        } else {
            RunWindow(*backend, clocks);
        }
        return kExitOk;
    }
    const ScriptOutcome outcome = ScriptRunner{*backend, probe, out, &wallClock}.Run(*script);
    if (outcome.error) {
        err << outcome.error->ToString() << "\n";
    }
    // A window stays open for the player after its script; a headless run ends with it, closing
    // as the player would, so the game saves.
    if (!outcome.quit && !outcome.error && !options.headless) {
        RunWindow(*backend, clocks);
    } else if (!backend->hasQuit()) {
        backend->Quit();
    }
    return outcome.error ? kExitUsage : kExitOk;
}

}  // namespace

int RunPawpair(std::span<const std::string_view> args, const GameProbe& probe, std::ostream& out,
               std::ostream& err) {
    const ParsedAppOptions parsed = ParseAppOptions(args);
    if (!parsed.options) {
        err << "pawpair: " << parsed.error << "\n\n" << kAppUsage;
        return kExitUsage;
    }
    const AppOptions& options = *parsed.options;
    if (options.help) {
        out << kAppUsage;
        return kExitOk;
    }
    if (options.version) {
        out << "pawpair " << engine::AppVersion() << "\n";
        return kExitOk;
    }
    std::optional<std::vector<ScriptLine>> script;
    if (options.script) {
        auto loaded = LoadScript(*options.script, err);
        if (const int* code = std::get_if<int>(&loaded)) {
            return *code;
        }
        script = std::get<std::vector<ScriptLine>>(std::move(loaded));
    }
    return Play(options, std::move(script), probe, out, err);
}

}  // namespace pawpair::app
