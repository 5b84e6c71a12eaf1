/*
 * Checks ParseScript from both sides: one long script that must parse, and many short ones that
 * must be refused. Parsed lines go through Describe, which turns the variant in each ScriptLine
 * into text headed by its line number, so a whole script is compared as one list of strings.
 * Refused scripts are compared by the full text of their error, line number included. The tests
 * share no state, and each call to ParseScript stands by itself.
 */
#include "app/script.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pawpair::app {
namespace {

// A command as text, to compare parsed scripts in one line.
std::string Describe(const ScriptLine& line) {
    // The line number heads the text, so a comparison covers the parser's line counting as well as
    // the command.
    const std::string at = std::to_string(line.line) + ": ";
    return at +
           std::visit(
               [](const auto& command) -> std::string {
                   using T = std::decay_t<decltype(command)>;
                   // decay_t strips the const reference that `const auto&` puts on the type.
                   // Without it no is_same_v test would hold, and every command would be described
                   // by the last branch, as "quit".
                   if constexpr (std::is_same_v<T, WaitCommand>) {
                       // std::to_string writes a double with six decimals, so a wait of 0.5 reads
                       // "wait 0.500000" in the expected texts.
                       return "wait " + std::to_string(command.seconds);
                   } else if constexpr (std::is_same_v<T, TapCommand>) {
                       return "tap " + std::to_string(command.x) + "," + std::to_string(command.y);
                   } else if constexpr (std::is_same_v<T, TapCellCommand>) {
                       return "tapcell " + std::to_string(command.row) + "," +
                              std::to_string(command.col);
                   } else if constexpr (std::is_same_v<T, DragCommand>) {
                       return "drag " + std::to_string(command.x1) + "," +
                              std::to_string(command.y1) + " " + std::to_string(command.x2) + "," +
                              std::to_string(command.y2) + " " + std::to_string(command.seconds);
                   } else if constexpr (std::is_same_v<T, DragPetCommand>) {
                       // Names and files stand in brackets so that a blank wrongly kept at either
                       // end would show in a failed comparison.
                       return "dragpet [" + command.pet + "] " + std::to_string(command.x) + "," +
                              std::to_string(command.y);
                   } else if constexpr (std::is_same_v<T, PressCommand>) {
                       return "press [" + command.name + "]";
                   } else if constexpr (std::is_same_v<T, KeyCommand>) {
                       // Finds the name by searching the key table backwards. Key and control must
                       // both match, since "ctrl+z" differs from a plain key by its control flag
                       // as well.
                       for (const KeyName& known : kKeyNames) {
                           if (known.key == command.key && known.control == command.control) {
                               return std::string{"key "} + known.name;
                           }
                       }
                       // Reached when the table has no entry for the pair. No expected text
                       // contains it, so such a key fails the comparison.
                       return "key ?";
                   } else if constexpr (std::is_same_v<T, ClockCommand>) {
                       // A clock change holds either a number of seconds to move by or an instant
                       // to set. get_if gives null for the instant, which the return below then
                       // takes out.
                       if (const double* seconds = std::get_if<double>(&command.change)) {
                           return "clock " + std::to_string(*seconds);
                       }
                       return "clock " + engine::FormatRoundTrip(
                                             std::get<engine::DateTimeOffset>(command.change));
                   } else if constexpr (std::is_same_v<T, ScreenshotCommand>) {
                       return "screenshot [" + command.file + "]";
                   } else if constexpr (std::is_same_v<T, DumpCommand>) {
                       return "dump";
                   } else if constexpr (std::is_same_v<T, TapPairCommand>) {
                       return "tappair";
                   } else {
                       // Catches whatever type is not named above, so a new kind of command needs
                       // a branch of its own or it will be described as "quit".
                       return "quit";
                   }
               },
               line.command);
}

// The script mixes the layouts the parser must accept: leading blanks, tabs between words, a CR LF
// ending, a comment behind a command, a name and a file with a blank inside, and a last line
// without a newline. The comment and the blank line at the top yield no command but are counted,
// which is why the first result is number 3.
TEST(Script, ReadsEachCommandAndKeepsItsLineNumber) {
    const ParsedScript parsed = ParseScript(
        "# start a game\n"
        "\n"
        "wait 0.5\n"
        "  tap 10 20   # the play button\r\n"
        "tapcell 3 0\n"
        "\twait\t2\n"
        "press Btn Continue\n"
        "screenshot out/after win.png\n"
        "dump\n"
        "wait 0\n"
        "tappair\n"
        "key escape\n"
        "key ctrl+z\n"
        "key left\n"
        "clock +600\n"
        "clock -3600.5\n"
        "clock 2026-12-24T12:00:00.0000000-05:00\n"
        "drag 10 20 300 40\n"
        "drag 0 0 5 5 1.5\n"
        "drag 1 2 3 4 0\n"
        "dragpet pet_cat 30 40\n"
        "quit");
    // The message after << is evaluated when the assertion fails, so the error is dereferenced
    // just when there is one.
    ASSERT_FALSE(parsed.error) << parsed.error->ToString();
    std::vector<std::string> described;
    for (const ScriptLine& line : parsed.lines) {
        described.push_back(Describe(line));
    }
    EXPECT_EQ(described, (std::vector<std::string>{"3: wait 0.500000",
                                                   "4: tap 10,20",
                                                   "5: tapcell 3,0",
                                                   "6: wait 2.000000",
                                                   "7: press [Btn Continue]",
                                                   "8: screenshot [out/after win.png]",
                                                   "9: dump",
                                                   "10: wait 0.000000",
                                                   "11: tappair",
                                                   "12: key escape",
                                                   "13: key ctrl+z",
                                                   "14: key left",
                                                   "15: clock 600.000000",
                                                   "16: clock -3600.500000",
                                                   "17: clock 2026-12-24T12:00:00.0000000-05:00",
                                                   "18: drag 10,20 300,40 0.500000",
                                                   "19: drag 0,0 5,5 1.500000",
                                                   "20: drag 1,2 3,4 0.000000",
                                                   "21: dragpet [pet_cat] 30,40",
                                                   "22: quit"}));

    // A '#' inside a word is part of it.
    const ParsedScript named = ParseScript("press Level#2\n");
    // An ASSERT, because the next check reads the first line, and at(0) would throw on an empty
    // list.
    ASSERT_FALSE(named.error);
    EXPECT_EQ(Describe(named.lines.at(0)), "1: press [Level#2]");
    // A script without commands is valid and gives an empty list.
    EXPECT_TRUE(ParseScript("").lines.empty());
    EXPECT_TRUE(ParseScript("\n# only a comment\n\n").lines.empty());
}

TEST(Script, TheFirstBadLineStopsWithItsNumberAndWhatIsWrong) {
    const std::string kClockWants =
        "script line 1: clock wants +SECONDS, -SECONDS or an INSTANT as "
        "2026-12-24T18:00:00.0000000+01:00";
    struct Case {
        std::string text;
        std::string error;
    };
    const std::string kDragUsage =
        "script line 1: drag wants X1 Y1 X2 Y2, whole numbers from 0, and optionally SECONDS, a "
        "number from 0";
    const std::string kKeyUsage =
        "script line 1: key wants the NAME of a key: left, right, up, down, space, return, tab, h, "
        "s, u, ctrl+z, t, p, escape";
    const std::string kDragPetUsage =
        "script line 1: dragpet wants the ID of a pet and X Y, whole numbers from 0";
    // The first case has two bad lines and expects the number of the earlier one. The others probe
    // the edges of each command: too few or too many words, a sign, a fraction or a unit where
    // none is allowed, nan and inf, which number parsers often accept, and 99999999999, which is
    // beyond a 32-bit integer. Command and key names are matched by case. A clock needs exactly
    // one sign, as +600 would not be told from a bare 600 otherwise, and an instant must carry its
    // fraction and numeric offset, so the short form ending in Z is refused.
    const Case cases[] = {
        {"wait 1\njump 3\nfoo", "script line 2: unknown command 'jump'"},
        {"Dump", "script line 1: unknown command 'Dump'"},
        {"wait", "script line 1: wait wants SECONDS, a number from 0"},
        {"wait -1", "script line 1: wait wants SECONDS, a number from 0"},
        {"wait 1s", "script line 1: wait wants SECONDS, a number from 0"},
        {"wait nan", "script line 1: wait wants SECONDS, a number from 0"},
        {"wait inf", "script line 1: wait wants SECONDS, a number from 0"},
        {"wait 1 2", "script line 1: wait wants SECONDS, a number from 0"},
        {"\n\ntap 10", "script line 3: tap wants X Y, whole numbers from 0"},
        {"tap 10 -2", "script line 1: tap wants X Y, whole numbers from 0"},
        {"tap 1.5 2", "script line 1: tap wants X Y, whole numbers from 0"},
        {"tap 1 2 3", "script line 1: tap wants X Y, whole numbers from 0"},
        {"tap 99999999999 2", "script line 1: tap wants X Y, whole numbers from 0"},
        {"tapcell a b", "script line 1: tapcell wants ROW COL, whole numbers from 0"},
        {"press", "script line 1: press wants the NAME of a control"},
        {"press   # nothing", "script line 1: press wants the NAME of a control"},
        {"screenshot", "script line 1: screenshot wants a FILE.png"},
        {"screenshot shot.jpg", "script line 1: screenshot wants a FILE.png"},
        {"screenshot .png", "script line 1: screenshot wants a FILE.png"},
        {"dump now", "script line 1: dump takes nothing after it"},
        {"quit 0", "script line 1: quit takes nothing after it"},
        {"tappair 3 4", "script line 1: tappair takes nothing after it"},
        {"drag 1 2 3", kDragUsage},
        {"drag 1 2 3 4 0.5 6", kDragUsage},
        {"drag 1 -2 3 4", kDragUsage},
        {"drag 1 2 3 4.5", kDragUsage},
        {"drag 1 2 3 4 -1", kDragUsage},
        {"drag 1 2 3 4 nan", kDragUsage},
        {"drag 1 2 3 4 soon", kDragUsage},
        {"dragpet pet_cat 1", kDragPetUsage},
        {"dragpet 1 2", kDragPetUsage},
        {"dragpet pet_cat 1 -2", kDragPetUsage},
        {"key", kKeyUsage},
        {"key Escape", kKeyUsage},
        {"key escape now", kKeyUsage},
        {"key z", kKeyUsage},
        {"key ctrl+", kKeyUsage},
        {"clock", kClockWants},
        {"clock 600", kClockWants},
        {"clock +-5", kClockWants},
        {"clock --5", kClockWants},
        {"clock +inf", kClockWants},
        {"clock +1 +2", kClockWants},
        {"clock 2026-12-24T12:00:00Z", kClockWants},
    };
    for (const Case& c : cases) {
        const ParsedScript parsed = ParseScript(c.text);
        // Ends the test at the first script that parses, since the next line dereferences the
        // error. A wrong text there is an EXPECT instead, so the remaining cases still run. Both
        // print the script to tell which case failed.
        ASSERT_TRUE(parsed.error) << c.text;
        EXPECT_EQ(parsed.error->ToString(), c.error) << c.text;
    }
}

}  // namespace
}  // namespace pawpair::app
