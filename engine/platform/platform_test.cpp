#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/data_directory.h"
#include "engine/platform/desktop_platform.h"
#include "engine/platform/url_opener.h"

namespace pawpair::engine {
namespace {

TEST(DesktopOpenerCommand, PassesTheUrlAsOneUntouchedArgument) {
    // The second URL holds a space, quotes and shell syntax: with no shell involved, these must
    // arrive unescaped and unsplit.
    for (std::string url :
         {"https://example.org/app?id=org.pawpair.game&hl=en",
          "https://example.org/a b;$(reboot)`id`|'\"", "mailto:help@example.org"}) {
        auto command = DesktopOpenerCommand(url);
        ASSERT_TRUE(command.has_value()) << url;
        // Exactly the opener's name and the URL; the size check is fatal because the next line
        // indexes the second element.
        ASSERT_EQ(command->size(), 2u);
        EXPECT_EQ((*command)[1], url);
    }
}

TEST(DesktopOpenerCommand, RefusesTextWithoutAScheme) {
    // Most entries have no colon at all. The others have one but fail on the scheme before it:
    // ":https" has an empty one, "1https" starts with a digit and "ht tp" contains a space.
    for (std::string url : {"", "-n", "--help", "example.org/app", ":https", "1https://x",
                            "ht tp://x", "/etc/passwd"}) {
        EXPECT_FALSE(DesktopOpenerCommand(url).has_value()) << url;
    }
}

TEST(DesktopPlatform, RefusedUrlIsLoggedAndNothingStarts) {
    ScopedLogCapture log;
    DesktopPlatform{}.OpenUrl("--version");
    // Comparing the whole log also proves that the line written just before a launch is absent.
    EXPECT_EQ(log.Lines(),
              (std::vector<LogLine>{{LogLevel::Error,
                                     "DesktopPlatform::OpenUrl : \"--version\" is not an absolute "
                                     "URL; not opened"}}));
}

TEST(DesktopPlatform, SharedTextGoesToTheClipboardWithALogLine) {
    std::vector<std::string> clipboard;
    // Returning true reports that the clipboard took the text, which selects the information line
    // over the warning.
    DesktopPlatform platform{[&](const std::string& text) {
        clipboard.push_back(text);
        return true;
    }};
    ScopedLogCapture log;
    platform.ShareText("Play Pawpair with me!");
    EXPECT_EQ(clipboard, std::vector<std::string>{"Play Pawpair with me!"});
    EXPECT_TRUE(log.Contains(LogLevel::Information,
                             "DesktopPlatform::ShareText : copied to the clipboard: Play Pawpair "
                             "with me!"));
}

TEST(DesktopPlatform, AShareRequestPutsItsTextOnTheClipboard) {
    std::vector<std::string> clipboard;
    DesktopPlatform platform{[&](const std::string& text) {
        clipboard.push_back(text);
        return true;
    }};
    // DesktopPlatform does not override Share, so the base version runs and passes the text alone
    // to ShareText. The subject, MIME type and chooser title are dropped.
    Platform& device = platform;
    device.Share({"https://example.org/app", "", "text/html", "Select sharing app"});
    EXPECT_EQ(clipboard, std::vector<std::string>{"https://example.org/app"});
}

TEST(DesktopPlatform, SharingWithoutAWorkingClipboardIsAWarningNotASuccess) {
    // Covers both ways to fail: no writer at all, and a writer that returns false. Both must give
    // the same single warning.
    for (DesktopPlatform::ClipboardWriter clipboard :
         {DesktopPlatform::ClipboardWriter{},
          DesktopPlatform::ClipboardWriter{[](auto&) { return false; }}}) {
        ScopedLogCapture log;
        DesktopPlatform{clipboard}.ShareText("hi");
        EXPECT_EQ(log.Lines(), (std::vector<LogLine>{{LogLevel::Warning,
                                                      "DesktopPlatform::ShareText : no clipboard "
                                                      "to share to: hi"}}));
    }
}

TEST(DesktopPlatform, VibrationIsLogged) {
    ScopedLogCapture log;
    DesktopPlatform{}.Vibrate(40);
    EXPECT_TRUE(log.Contains(LogLevel::Information, "DesktopPlatform::Vibrate : 40 ms"));
}

TEST(DataDirectory, FollowsTheOverrideThenXdgThenHome) {
    using Environment = std::map<std::string, std::string>;
    struct Case {
        Environment environment;
        std::filesystem::path expected;
    };
    // Each row takes away or spoils the source that won before it: an empty override falls through
    // to XDG, a relative XDG path falls through to HOME, and an empty environment gives the
    // relative fallback.
    const std::vector<Case> cases = {
        {{{"PAWPAIR_DATA_DIR", "/tmp/p"}, {"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/tmp/p"},
        {{{"PAWPAIR_DATA_DIR", ""}, {"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/x/pawpair"},
        {{{"XDG_DATA_HOME", "relative/dir"}, {"HOME", "/h"}}, "/h/.local/share/pawpair"},
        {{{"HOME", "/h"}}, "/h/.local/share/pawpair"},
        {{}, "pawpair-data"},
    };
    for (const Case& c : cases) {
        // The returned pointer belongs to the string in the case's map, which outlives the call. A
        // missing name gives null, as std::getenv does.
        auto lookup = [&](const char* name) -> const char* {
            auto found = c.environment.find(name);
            return found == c.environment.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(DataDirectory(lookup), c.expected);
    }
}

}  // namespace
}  // namespace pawpair::engine
