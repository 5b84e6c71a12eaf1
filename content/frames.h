#pragma once

namespace pawpair::content {

// Registers the frame templates at "<Type>/<Type>": WinUI, LoseUI, PauseUI, PauseInGameUI and
// YesNoPopup. Each is a full-canvas root meant to be opened as a child of a scene's StackUI under
// a screen-overlay canvas laid out at 1080 x 1920: a dim background, a panel, its texts and
// RippleButtons named after what they do ("ContinueButton", "ReplayButton", "HomeButton",
// "ResumeButton", "RateButton", "ShareButton", "YesButton", "NoButton", "CloseButton"), so that a
// script can press them by name.
void RegisterFrames();

}  // namespace pawpair::content
