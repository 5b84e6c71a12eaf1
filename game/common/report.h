#pragma once

#include <string_view>

namespace pawpair {

// The one form of the game's refusals and warnings: "Type::Method : why", so that a log line
// names the operation that refused and the reason, as the framework's own messages do.
//   Report::Error("LoseUI::Revive", "no AdsCenter to show the video");
struct Report {
    static void Info(std::string_view origin, std::string_view why);
    static void Warning(std::string_view origin, std::string_view why);
    static void Error(std::string_view origin, std::string_view why);
};

}  // namespace pawpair
