/*
 * Opens and closes a scene's dialogs by animating their scale, in routines that span several
 * frames. The dialog is held weakly and tested again after each wait, since it may be destroyed in
 * the meantime.
 */
#include "game/framework/scene/base_scene.h"

#include "engine/routine/routines.h"
#include "engine/tween/tweens.h"
#include "engine/tween/wait_for_tween.h"
#include "game/common/report.h"

namespace pawpair::framework {

engine::Routine BaseScene::Initialize(GeneralOptions /*options*/) {
    Report::Error("BaseScene::Initialize", "not implemented by the controller on " + name());
    co_return;
}

engine::Routine BaseScene::ShowDialog(engine::WeakRef<engine::GameObject> dialog) {
    if (!dialog) {
        co_return;
    }
    dialog->SetActive(true);
    dialog->transform().SetLocalScale(engine::Vector3::Zero());
    co_await engine::NextFrame();
    if (dialog) {
        // The growth is not awaited: the routine ends here while the tween is still running.
        engine::Tweens::Scale(dialog->transform(), 1, kDialogScaleSeconds)
            .SetEase(engine::Ease::OutBack);
    }
}

engine::Routine BaseScene::CloseDialog(engine::WeakRef<engine::GameObject> dialog,
                                       std::function<void()> onClosed) {
    if (!dialog) {
        co_return;
    }
    engine::Tween shrink = engine::Tweens::Scale(dialog->transform(), 0, kDialogScaleSeconds)
                               .SetEase(engine::Ease::InBack);
    co_await engine::WaitForTween(shrink);
    if (dialog) {
        dialog->SetActive(false);
    }
    // Runs even if the dialog was destroyed while shrinking, but not if it was already gone at the
    // start, where the routine returns early.
    if (onClosed) {
        onClosed();
    }
}

void BaseScene::OnShowDialog(engine::GameObject& dialog) {
    engine::Routines::Start(*this, ShowDialog(dialog));
}

void BaseScene::OnDialogClose(engine::GameObject& dialog) {
    engine::Routines::Start(*this, CloseDialog(dialog, {}));
}

}  // namespace pawpair::framework
