#pragma once

namespace pawpair::content {

// Registers the frame templates at "<Type>/<Type>": WinUI, RewardPopup, LoseUI, PauseUI,
// PauseInGameUI and YesNoPopup, and the reward popup's cell "RewardPopup/RewardItem". Each frame
// is a full-canvas root meant to be opened as a child of a scene's StackUI under a screen-overlay
// canvas laid out at 1080 x 1920: a dim background, a panel, its texts and RippleButtons named
// after what they do ("ContinueButton", "RewardButton", "ReplayButton", "HomeButton",
// "ResumeButton", "RateButton", "ShareButton", "YesButton", "NoButton", "CloseButton"), so that a
// script can press them by name. The win dialog and the game screen show the coins in a label
// named "CoinText".
void RegisterFrames();

}  // namespace pawpair::content
