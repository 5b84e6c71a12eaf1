/*
 * Looks up the bar's image once on waking and raises its fill as progress comes in. Without an
 * image, FillAmount does nothing.
 */
#include "game/framework/scene/loading_bar.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "game/common/report.h"

namespace pawpair::framework {

void LoadingBar::Awake() {
    engine::GameObject* progress = gameObject().FindChild(kProgressChild);
    progressImg_ = progress != nullptr ? progress->GetComponent<engine::Image>() : nullptr;
    if (!progressImg_) {
        Report::Warning("LoadingBar::Awake",
                        name() + " has no \"" + kProgressChild + "\" child with an image");
    }
}

void LoadingBar::FillAmount(float amount) {
    if (engine::Image* image = progressImg()) {
        // A full bar asked for 0.5 stays at 1.
        image->SetFillAmount(std::max(image->fillAmount(), amount));
    }
}

}  // namespace pawpair::framework
