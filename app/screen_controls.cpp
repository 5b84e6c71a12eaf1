#include "app/screen_controls.h"

#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvases.h"
#include "engine/ui/graphic.h"
#include "game/framework/ui/ripple_button.h"

namespace pawpair::app {

std::vector<ScreenControl> InteractableControls(engine::World& world) {
    std::vector<ScreenControl> controls;
    for (engine::Canvas* canvas : world.Service<engine::Canvases>().FitAndOrder()) {
        for (engine::Graphic* graphic : canvas->GraphicsInDrawOrder()) {
            const auto* button = graphic->GetComponent<framework::RippleButton>();
            if (button == nullptr || !button->isActiveAndEnabled() || !button->interactable ||
                !graphic->raycastTarget()) {
                continue;
            }
            engine::Vector2 centre;
            for (const engine::Vector3& corner : graphic->ScreenCorners(*canvas)) {
                centre = centre + engine::Vector2{corner.x, corner.y} * 0.25f;
            }
            controls.push_back({graphic->gameObject().name(), centre});
        }
    }
    return controls;
}

}  // namespace pawpair::app
