#pragma once

#include <optional>
#include <string>

#include "game/common/difficult_level.h"
#include "game/common/general_options.h"
#include "game/common/scene_names.h"
#include "game/services/analytics.h"

namespace pawpair {

// What several dialogs do alike.
class DialogActions {
  public:
    static constexpr const char* kShareMimeType = "text/html";
    static constexpr const char* kShareChooserTitle = "Select sharing app";

    // Opens the game's store page and reports the press of a rate button at `placement`.
    static void Rate(Analytics::RatePlacement placement);
    // Offers the store page's address in the system's share sheet.
    static void ShareStorePage();
    // The launch options of a time-mode game of `difficulty`, by default a new one.
    static GeneralOptions RestartOptions(DifficultLevel difficulty, bool isSavedGame = false);
    // The first real game after the tutorial: the Normal save set, its game resumed when it has
    // one (a new game raises the flag once it has stored itself). False, logged for `origin`,
    // when no switch could start.
    static bool StartFirstGame(const std::string& origin);
    // Starts a managed switch to `sceneName` on the process-wide runner; false, logged for
    // `origin`, when there is no scene switcher.
    static bool LoadScene(const std::string& origin, std::string sceneName,
                          std::optional<GeneralOptions> options);
    // A new game of the running game's difficulty; false, logged, when no game is running or
    // no switch could start.
    static bool ReplayGame(const std::string& origin);
};

}  // namespace pawpair
