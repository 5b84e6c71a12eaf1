// pawpair-examples: the engine's examples, in a window or rendered offscreen into a PNG.
#include <charconv>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "examples/example.h"
#include "examples/example_runner.h"

namespace {

using namespace pawpair;

constexpr int kDefaultFrames = 60;

// An empty screenshot path means a window, and an empty example name is refused by ParseOptions.
struct Options {
    std::string example;
    std::string screenshot;
    int frames = kDefaultFrames;
    int width = 540;
    int height = 960;
};

void PrintUsage() {
    std::fprintf(
        stderr,
        "usage: pawpair-examples --list\n"
        "       pawpair-examples NAME [--screenshot FILE.png] [--frames N] [--size WxH]\n");
}

// The whole text must be one number above zero: "60" gives 60, while "", "60x", "+60", "0", "-5"
// and a number too large for an int give nothing.
std::optional<int> ParsePositive(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value <= 0) {
        return std::nullopt;
    }
    return value;
}

// The options, or none after printing what is wrong.
std::optional<Options> ParseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // An option that stands last has no value to read. It then matches none of the option
        // branches and is reported as unexpected.
        const bool hasValue = i + 1 < argc;
        if (argument == "--screenshot" && hasValue) {
            options.screenshot = argv[++i];
        } else if (argument == "--frames" && hasValue) {
            auto frames = ParsePositive(argv[++i]);
            if (!frames) {
                std::fprintf(stderr, "pawpair-examples: --frames needs a positive number\n");
                return std::nullopt;
            }
            options.frames = *frames;
        } else if (argument == "--size" && hasValue) {
            const std::string_view size = argv[++i];
            // In "540x960" the x is at index 3, which leaves "540" and "960". Without an x the
            // first part is the whole text and the height stays empty, so the size is refused.
            // "1x2x3" fails too, as "2x3" is not a number.
            const size_t x = size.find('x');
            auto width = ParsePositive(size.substr(0, x));
            auto height =
                x == std::string_view::npos ? std::nullopt : ParsePositive(size.substr(x + 1));
            if (!width || !height || *width > 8192 || *height > 8192) {
                std::fprintf(stderr, "pawpair-examples: --size needs WxH, as 540x960\n");
                return std::nullopt;
            }
            options.width = *width;
            // Only the first bare word is taken as the name; a second one ends in the error below.
            options.height = *height;
        } else if (!argument.starts_with("--") && options.example.empty()) {
            options.example = argument;
        } else {
            std::fprintf(stderr, "pawpair-examples: unexpected argument %s\n", argv[i]);
            PrintUsage();
            return std::nullopt;
        }
    }
    if (options.example.empty()) {
        PrintUsage();
        return std::nullopt;
    }
    return options;
}

void PrintList(std::FILE* out) {
    for (const examples::Example& example : examples::AllExamples()) {
        // Names are padded to ten columns so that the summaries line up; a longer name pushes its
        // summary to the right.
        std::fprintf(out, "%-10s %s\n", example.name.c_str(), example.summary.c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The list is printed only when --list is the sole argument. Beside others it reaches
    // ParseOptions, which reports it as unexpected.
    if (argc == 2 && std::string_view{argv[1]} == "--list") {
        PrintList(stdout);
        return 0;
    }
    std::optional<Options> options = ParseOptions(argc, argv);
    if (!options) {
        // The exit code is 2 for a wrong command line or an unknown example, and 1 when the
        // backend does not open or the screenshot is not saved.
        return 2;
    }
    const examples::Example* example = examples::FindExample(options->example);
    if (!example) {
        std::fprintf(stderr, "pawpair-examples: no example named %s; these exist:\n",
                     options->example.c_str());
        PrintList(stderr);
        return 2;
    }
    // Asking for a screenshot selects the offscreen path, the one place where the frame count is
    // used and the example's script is run.
    const bool offscreen = !options->screenshot.empty();
    engine::BackendSettings settings;
    settings.kind = offscreen ? engine::BackendKind::Offscreen : engine::BackendKind::Window;
    settings.title = "Pawpair examples: " + example->name;
    settings.width = options->width;
    settings.height = options->height;
    auto backend = examples::StartExample(*example, settings);
    if (!backend) {
        return 1;
    }
    if (offscreen) {
        examples::RunScripted(*backend, *example, options->frames);
        return backend->SaveScreenshot(options->screenshot) ? 0 : 1;
    }
    const auto start = std::chrono::steady_clock::now();
    // The difference of two readings leaves out frames counted before Run. For 600 frames in 10
    // seconds the line printed below says 60.0 frames per second.
    const uint64_t firstFrame = backend->world().clock().frameCount;
    backend->Run();
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    const uint64_t frames = backend->world().clock().frameCount - firstFrame;
    std::printf("%llu frames in %.1f s: %.1f frames per second\n",
                static_cast<unsigned long long>(frames), seconds.count(),
                static_cast<double>(frames) / seconds.count());
    return 0;
}
