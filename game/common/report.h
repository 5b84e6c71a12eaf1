#pragma once

#include <string_view>

namespace pawpair {

// The one way the game logs. Its refusals and warnings take the form "Type::Method : why", so
// that a log line names the operation that refused and the reason, as the framework's own
// messages do:
//   Report::Error("LoseUI::Revive", "no AdsCenter to show the video");
// A message of the system's own wording is written as it stands, since logs and their readers
// know it word for word; it names its origin in its own way, or not at all:
//   Report::Error("Attempting to spawn null");
struct Report {
    static void Info(std::string_view origin, std::string_view why);
    static void Warning(std::string_view origin, std::string_view why);
    static void Error(std::string_view origin, std::string_view why);

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
};

}  // namespace pawpair
