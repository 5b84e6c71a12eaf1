#pragma once

namespace pawpair::content {

// Registers the tutorial's frame templates: "Tutorial2/Tutorial2" (the first-run tutorial, with
// its effect "Tutorial2/HideEffect"; its three staged boards, each with the tiles "Tile1" and
// "Tile2", on a camera canvas of its own UI camera, and "GotItButton" and "CloseButton"),
// "Demo/Demo" ("PlayTutorialButton", "CloseButton") and "TutorialWinUI/TutorialWinUI"
// ("NextButton", "RateButton", "ShareButton").
void RegisterTutorialFrames();

}  // namespace pawpair::content
