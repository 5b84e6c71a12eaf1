#pragma once

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "game/common/difficult_level.h"
#include "game/common/game_mode.h"
#include "game/framework/ui/mono_frame.h"

namespace pawpair {

// The tutorial offer: the guided tutorial game, or a dismissal that marks the tutorial as seen.
class Demo final : public framework::MonoFrame {
  public:
    static constexpr const char* kTutorialScene = "Tutorial";

    // Slides away when the frame closes.
    engine::WeakRef<engine::GameObject> main;
    // Fades out when the frame closes.
    engine::WeakRef<engine::Image> bg;
    // Seconds of the slide and the fade.
    float timeMove = 0.5f;

    void OnPlayTutorial();
    void LoadGame(GameMode mode, DifficultLevel difficulty, bool isSavedGame);
    // The tutorial counts as seen at once; the frame leaves its stack once `main` has slid out.
    void OnCloseButtonClicked() override;

  private:
    bool closing_ = false;
};

}  // namespace pawpair
