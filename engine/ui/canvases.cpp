/*
 * Keeps the enabled canvases of a world and, on request, returns the root ones fitted and sorted
 * back to front. Drawing walks that list forwards, while EventSystem walks it backwards to find
 * the top-most target, so both follow one order.
 */
#include "engine/ui/canvases.h"

#include <algorithm>

#include "engine/camera/screen.h"
#include "engine/core/scene_place.h"
#include "engine/core/world.h"
#include "engine/render/frame_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/hosted_renderer.h"

namespace pawpair::engine {

Canvases::Canvases(World& world) : world_{world} {
    // The pass captures this object's address, so the object has to stay in place for as long as
    // the pass can run.
    world.Service<FrameRenderer>().AddOverlayPass([this](DrawList& list) { Draw(list); });
}

void Canvases::Add(Canvas& canvas) {
    live_.emplace_back(canvas);
}

void Canvases::Remove(const Canvas& canvas) {
    // Entries whose canvas is already gone are swept out on the same occasion.
    std::erase_if(live_,
                  [&](const WeakRef<Canvas>& entry) { return !entry || entry.Get() == &canvas; });
}

std::vector<Canvas*> Canvases::FitAndOrder() {
    struct Placed {
        Canvas* canvas;
        std::vector<size_t> place;
    };
    std::vector<Placed> placed;
    for (const WeakRef<Canvas>& entry : live_) {
        Canvas* canvas = entry.Get();
        // Nested canvases are left out because the root's tree walk already collects their parts;
        // listing them too would draw those twice.
        if (canvas != nullptr && canvas->isActiveAndEnabled() && !canvas->isNested()) {
            placed.push_back({canvas, ScenePlace(world_, canvas->gameObject())});
        }
    }
    std::sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        if (a.canvas->sortingOrder() != b.canvas->sortingOrder()) {
            return a.canvas->sortingOrder() < b.canvas->sortingOrder();
        }
        // Places compare element by element, so {0, 2} comes before {0, 10} and {0} before {0, 1}.
        // std::sort is not stable, so equal sorting orders need this tie-break.
        return a.place < b.place;
    });
    std::vector<Canvas*> canvases;
    canvases.reserve(placed.size());
    for (const Placed& entry : placed) {
        canvases.push_back(entry.canvas);
    }
    const Screen& screen = world_.Service<Screen>();
    for (Canvas* canvas : canvases) {
        canvas->FitToScreen(screen.width(), screen.height());
    }
    return canvases;
}

void Canvases::Draw(DrawList& list) {
    const auto& textures = world_.Service<TextureRegistry>();
    const auto& fonts = world_.Service<Fonts>();
    // Fitting happens before any part is drawn, so graphics see the current scale and placement.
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
