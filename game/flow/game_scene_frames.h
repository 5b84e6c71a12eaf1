#pragma once

#include <functional>
#include <optional>
#include <string>

namespace pawpair {

// A question for the yes/no popup: a button is shown only when its text is given, and either
// action may be empty. The popup closes itself after calling the action of the pressed button.
struct YesNoQuestion {
    std::optional<std::string> yesText;
    std::optional<std::string> noText;
    std::string title;
    std::function<void()> actionYes;
    std::function<void()> actionNo;
};

// How the game scene opens the frames of its pause and exit buttons. The frames themselves are
// the dialogs' (the in-game pause dialog PauseInGameUI and the YesNoPopup, opened on the scene's
// StackUI); the scene's builder fills these in. An empty one is reported and does nothing.
struct GameSceneFrames {
    std::function<void()> showPause;
    std::function<void(YesNoQuestion)> askYesNo;
};

}  // namespace pawpair
