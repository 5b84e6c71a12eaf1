// Play scripts, as a bug report hands them in: a script is refused at one line with one message,
// or every command it holds is one the runner can carry out (finite times, a real key, a name).
#include <cmath>
#include <variant>

#include "app/script.h"
#include "fuzz/fuzz_contract.h"

using namespace pawpair;

namespace {

int LineCount(std::string_view text) {
    int lines = 1;
    for (char c : text) {
        lines += c == '\n';
    }
    return lines;
}

// Tries the command kinds one after another; a kind without a test of its own falls through to
// true.
bool Runnable(const app::ScriptCommand& command) {
    if (const auto* wait = std::get_if<app::WaitCommand>(&command)) {
        // Infinity would pass the comparison with zero, so it needs isfinite; a wait of zero
        // seconds is allowed.
        return std::isfinite(wait->seconds) && wait->seconds >= 0;
    }
    if (const auto* drag = std::get_if<app::DragCommand>(&command)) {
        return std::isfinite(drag->seconds) && drag->seconds >= 0;
    }
    if (const auto* clock = std::get_if<app::ClockCommand>(&command)) {
        // The change is a variant too: only its double form is tested, and unlike a wait it may be
        // negative.
        const auto* seconds = std::get_if<double>(&clock->change);
        return seconds == nullptr || std::isfinite(*seconds);
    }
    if (const auto* press = std::get_if<app::PressCommand>(&command)) {
        return !press->name.empty();
    }
    if (const auto* shot = std::get_if<app::ScreenshotCommand>(&command)) {
        return !shot->file.empty();
    }
    if (const auto* pet = std::get_if<app::DragPetCommand>(&command)) {
        return !pet->pet.empty();
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    const app::ParsedScript parsed = app::ParseScript(text);
    const int lines = LineCount(text);
    if (parsed.error) {
        fuzz::Require(parsed.error->line >= 1 && parsed.error->line <= lines,
                      "a refusal names a line of the script");
        fuzz::Require(!parsed.error->message.empty(), "a refusal says what is wrong");
    }
    int previous = 0;
    for (const app::ScriptLine& line : parsed.lines) {
        fuzz::Require(line.line > previous && line.line <= lines,
                      "commands keep the order and the numbers of their lines");
        fuzz::Require(!parsed.error || line.line < parsed.error->line,
                      "nothing after the refused line is taken");
        fuzz::Require(Runnable(line.command), "every command taken can be carried out");
        previous = line.line;
    }
    return 0;
}
