#pragma once

namespace pawpair::content {

// Registers the popup templates at "<Type>/<Type>": NotificationPopup, RateMePopup, GDPRPopup and
// SettingUI, in the look of the other frames (a dim background, a cream panel with a ribbon) and
// with RippleButtons named after what they do ("ConfirmButton", "RateButton", "LaterButton",
// "AgreeButton", "LinkButton", "CloseButton", ...), so that a script can press them by name.
void RegisterPopups();

}  // namespace pawpair::content
