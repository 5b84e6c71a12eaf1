/*
 * Starts games from the tutorial offer and closes the offer with a slide and a fade. Closing marks
 * the tutorial as seen first, then lets the animation run once and leaves through MonoFrame when
 * the slide completes.
 */
#include "game/meta/home/demo.h"

#include "engine/tween/tweens.h"
#include "game/flow/settings.h"
#include "game/meta/home/home_scene.h"
#include "game/presentation/dialogs/dialog_actions.h"

namespace pawpair {
namespace {

// Far below any screen, in the panel's local units.
constexpr float kSlideY = 3000;

}  // namespace

void Demo::OnPlayTutorial() {
    DialogActions::LoadScene(
        "Demo::OnPlayTutorial", kTutorialScene,
        HomeScene::LaunchOptions(GameMode::Time, DifficultLevel::Tutorial, false));
}

void Demo::LoadGame(GameMode mode, DifficultLevel difficulty, bool isSavedGame) {
    HomeScene::Launch(mode, difficulty, isSavedGame);
}

void Demo::OnCloseButtonClicked() {
    Settings::SetHasDemo(true);
    if (closing_) {
        return;
    }
    closing_ = true;
    if (!main) {
        MonoFrame::OnCloseButtonClicked();
        return;
    }
    engine::Tweens::LocalMoveY(main->transform(), kSlideY, timeMove)
        .OnComplete([frame = engine::WeakRef<Demo>{*this}] {
            if (frame) {
                // Names the base class because the override would return at `closing_`; the weak
                // reference covers a frame destroyed during the slide.
                frame->MonoFrame::OnCloseButtonClicked();
            }
        });
    if (bg) {
        engine::Tweens::Fade(*bg, 0, timeMove);
    }
}

}  // namespace pawpair
