#include "engine/ui/canvases.h"

#include <algorithm>

#include "engine/camera/screen.h"
#include "engine/core/world.h"
#include "engine/render/frame_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/hosted_renderer.h"

namespace pawpair::engine {

Canvases::Canvases(World& world) : world_{world} {
    world.Service<FrameRenderer>().AddOverlayPass([this](DrawList& list) { Draw(list); });
}

std::vector<Canvas*> Canvases::FitAndOrder() {
    std::vector<Canvas*> canvases = world_.FindObjectsOfType<Canvas>();
    std::erase_if(canvases, [](const Canvas* canvas) {
        return !canvas->isActiveAndEnabled() || canvas->isNested();
    });
    std::ranges::stable_sort(canvases, {}, &Canvas::sortingOrder);
    const Screen& screen = world_.Service<Screen>();
    for (Canvas* canvas : canvases) {
        canvas->FitToScreen(screen.width(), screen.height());
    }
    return canvases;
}

void Canvases::Draw(DrawList& list) {
    const auto& textures = world_.Service<TextureRegistry>();
    const auto& fonts = world_.Service<Fonts>();
    for (const Canvas* canvas : FitAndOrder()) {
        UiDrawContext context{textures, fonts, *canvas, list.items};
        for (const Canvas::Part& part : canvas->PartsInDrawOrder()) {
            if (part.graphic != nullptr) {
                part.graphic->Draw(context);
            } else {
                DrawHostedRenderer(*part.renderer, context);
            }
        }
    }
}

}  // namespace pawpair::engine
