/*
 * Parses a script of one command per line into numbered commands, stopping at the first line that
 * fails. ParseScript cuts and strips the lines, and ParseCommand picks a parser by the first word.
 * Each line parser returns a variant holding either the command or, as a string, the message for
 * the user, so a plain string returned from one of them means failure. The words are views into
 * the script text, which has to outlive the parsing.
 */
#include "app/script.h"

#include "app/parse_number.h"

#include <cmath>
#include <utility>

namespace pawpair::app {
namespace {

// The line feed is absent because ParseScript splits on it; the carriage return is here so that
// lines ending in both characters parse alike.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// The line without its comment and without the spaces around what is left.
std::string_view StripLine(std::string_view line) {
    for (size_t i = 0; i < line.size(); ++i) {
        // A # inside a word stays: "press Slot#2" keeps its name whole, while "press Slot #2" is
        // cut to "press Slot".
        if (line[i] == '#' && (i == 0 || IsSpace(line[i - 1]))) {
            line = line.substr(0, i);
            break;
        }
    }
    while (!line.empty() && IsSpace(line.front())) {
        line.remove_prefix(1);
    }
    while (!line.empty() && IsSpace(line.back())) {
        line.remove_suffix(1);
    }
    return line;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && IsSpace(text[i])) {
            ++i;
        }
        const size_t start = i;
        while (i < text.size() && !IsSpace(text[i])) {
            ++i;
        }
        if (i > start) {
            words.push_back(text.substr(start, i - start));
        }
    }
    return words;
}

// A negative number is refused just like text that is no number, so callers have a single failure
// to test.
std::optional<int32_t> ParseIndex(std::string_view text) {
    const std::optional<int32_t> value = ParseNumber<int32_t>(text);
    return value && *value >= 0 ? value : std::nullopt;
}

using LineResult = std::variant<ScriptCommand, std::string>;

LineResult ParsePair(std::string_view name, const std::vector<std::string_view>& words,
                     std::string_view what) {
    // The count includes the command word, so 3 means exactly two numbers; checking it first also
    // keeps the indexing in range.
    const std::optional<int32_t> first = words.size() == 3 ? ParseIndex(words[1]) : std::nullopt;
    const std::optional<int32_t> second = words.size() == 3 ? ParseIndex(words[2]) : std::nullopt;
    if (!first || !second) {
        return std::string{name} + " wants " + std::string{what} + ", whole numbers from 0";
    }
    if (name == "tap") {
        return ScriptCommand{TapCommand{*first, *second}};
    }
    // Any name but "tap" ends here, so a further command sharing this parser needs a branch of its
    // own.
    return ScriptCommand{TapCellCommand{*first, *second}};
}

LineResult ParseClock(const std::vector<std::string_view>& words) {
    const std::string_view word = words.size() == 2 ? words[1] : std::string_view{};
    if (word.starts_with('+') || word.starts_with('-')) {
        const std::string_view digits = word.substr(1);
        // The sign is already taken off, so a second minus is refused here; otherwise "--5" could
        // be read as a shift forward by 5. "-90" leaves "90" and becomes -90 seconds.
        const std::optional<double> seconds =
            digits.starts_with('-') ? std::nullopt : ParseNumber<double>(digits);
        if (seconds && std::isfinite(*seconds)) {
            return ScriptCommand{ClockCommand{word.front() == '-' ? -*seconds : *seconds}};
        }
    } else if (const std::optional<engine::DateTimeOffset> instant = engine::ParseRoundTrip(word)) {
        return ScriptCommand{ClockCommand{*instant}};
    }
    return std::string{
        "clock wants +SECONDS, -SECONDS or an INSTANT as 2026-12-24T18:00:00.0000000+01:00"};
}

std::optional<double> ParseSeconds(std::string_view text) {
    const std::optional<double> seconds = ParseNumber<double>(text);
    // Infinity passes the comparison with 0, so the finite test is needed as well.
    return seconds && std::isfinite(*seconds) && *seconds >= 0 ? seconds : std::nullopt;
}

LineResult ParseDrag(const std::vector<std::string_view>& words) {
    constexpr const char* kUsage =
        "drag wants X1 Y1 X2 Y2, whole numbers from 0, and optionally SECONDS, a number from 0";
    if (words.size() != 5 && words.size() != 6) {
        return std::string{kUsage};
    }
    int32_t points[4] = {};
    for (size_t i = 0; i < 4; ++i) {
        const std::optional<int32_t> value = ParseIndex(words[i + 1]);
        if (!value) {
            return std::string{kUsage};
        }
        points[i] = *value;
    }
    DragCommand drag{points[0], points[1], points[2], points[3]};
    // Without a sixth word, `seconds` keeps the value DragCommand gives it by default.
    if (words.size() == 6) {
        const std::optional<double> seconds = ParseSeconds(words[5]);
        if (!seconds) {
            return std::string{kUsage};
        }
        drag.seconds = *seconds;
    }
    return ScriptCommand{drag};
}

LineResult ParseDragPet(const std::vector<std::string_view>& words) {
    const std::optional<int32_t> x = words.size() == 4 ? ParseIndex(words[2]) : std::nullopt;
    const std::optional<int32_t> y = words.size() == 4 ? ParseIndex(words[3]) : std::nullopt;
    if (!x || !y) {
        return std::string{"dragpet wants the ID of a pet and X Y, whole numbers from 0"};
    }
    // The ID is taken as written; whether such a pet exists is not checked at this stage.
    return ScriptCommand{DragPetCommand{std::string{words[1]}, *x, *y}};
}

LineResult ParseCommand(std::string_view text) {
    // The text must be stripped and not empty, as ParseScript passes it: front() needs a word, and
    // the cut for `rest` assumes the name starts at the first character.
    const std::vector<std::string_view> words = Words(text);
    const std::string_view name = words.front();
    // The rest of the line after the command word, spaces inside kept.
    const std::string_view rest = StripLine(text.substr(name.size()));

    if (name == "wait") {
        const std::optional<double> seconds =
            words.size() == 2 ? ParseSeconds(words[1]) : std::nullopt;
        if (!seconds) {
            return std::string{"wait wants SECONDS, a number from 0"};
        }
        return ScriptCommand{WaitCommand{*seconds}};
    }
    if (name == "tap") {
        return ParsePair(name, words, "X Y");
    }
    if (name == "tapcell") {
        return ParsePair(name, words, "ROW COL");
    }
    if (name == "drag") {
        return ParseDrag(words);
    }
    if (name == "dragpet") {
        return ParseDragPet(words);
    }
    if (name == "press") {
        // Uses `rest` instead of the words, so "press Play Again" names the control "Play Again".
        if (rest.empty()) {
            return std::string{"press wants the NAME of a control"};
        }
        return ScriptCommand{PressCommand{std::string{rest}}};
    }
    if (name == "key") {
        // The name has to match an entry in full, and the same table supplies the list in the
        // error, so a key added there is both accepted and listed.
        for (const KeyName& known : kKeyNames) {
            if (words.size() == 2 && words[1] == known.name) {
                return ScriptCommand{KeyCommand{known.key, known.control}};
            }
        }
        std::string names;
        for (const KeyName& known : kKeyNames) {
            names += (names.empty() ? "" : ", ") + std::string{known.name};
        }
        return "key wants the NAME of a key: " + names;
    }
    if (name == "clock") {
        return ParseClock(words);
    }
    if (name == "screenshot") {
        // More than four characters are required, so a bare ".png" with no name before it is
        // refused.
        if (rest.size() <= 4 || !rest.ends_with(".png")) {
            return std::string{"screenshot wants a FILE.png"};
        }
        return ScriptCommand{ScreenshotCommand{std::string{rest}}};
    }
    if (name == "dump" || name == "quit" || name == "tappair") {
        if (words.size() != 1) {
            return std::string{name} + " takes nothing after it";
        }
        if (name == "tappair") {
            return ScriptCommand{TapPairCommand{}};
        }
        return name == "dump" ? ScriptCommand{DumpCommand{}} : ScriptCommand{QuitCommand{}};
    }
    return "unknown command '" + std::string{name} + "'";
}

}  // namespace

std::string ScriptError::ToString() const {
    return "script line " + std::to_string(line) + ": " + message;
}

ParsedScript ParseScript(std::string_view text) {
    // On an error the commands parsed before it stay in `lines`, so a caller has to look at
    // `error` before running them.
    ParsedScript parsed;
    int number = 0;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = StripLine(text.substr(0, end));
        // The last line may lack a line feed: substr(0, npos) above took all of it, and emptying
        // the text ends the loop.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Counted before blank and comment lines are skipped, so numbers match the script as an
        // editor shows it: a command after two comment lines is number 3.
        ++number;
        if (line.empty()) {
            continue;
        }
        LineResult result = ParseCommand(line);
        if (auto* message = std::get_if<std::string>(&result)) {
            parsed.error = ScriptError{number, std::move(*message)};
            return parsed;
        }
        parsed.lines.push_back({number, std::get<ScriptCommand>(std::move(result))});
    }
    return parsed;
}

}  // namespace pawpair::app
