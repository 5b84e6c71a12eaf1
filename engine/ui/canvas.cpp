/*
 * Fits a canvas to the screen and lists what it draws. Canvases, or FittedCanvasAbove for code
 * between frames' fits, calls FitToScreen on a root canvas, which settles the scale factor first,
 * then the layout size, then the placement in the world. LiveCamera decides between camera and
 * overlay placement for both FitToScreen and WorldToScreen, so the two agree. The draw list and
 * the pointer's graphics list share one test for what counts as drawn.
 */
#include "engine/ui/canvas.h"

#include <cmath>
#include <numbers>

#include "engine/camera/camera.h"
#include "engine/camera/screen.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/canvases.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace pawpair::engine {
namespace {

// Used by both GraphicsInDrawOrder and PartsInDrawOrder, so a graphic that is not drawn cannot
// take the pointer either.
bool IsDrawn(const Graphic& graphic) {
    return graphic.isActiveAndEnabled() && graphic.rectTransform() != nullptr;
}

}  // namespace

void Canvas::Awake() {
    World& world = WorldOf(*this);
    // Asking for the services is the whole point: the Canvases constructor registers the overlay
    // pass and the EventSystem constructor the pointer step, so a canvas needs no other set-up to
    // draw and take input.
    world.Service<Canvases>();
    world.Service<EventSystem>();
}

void Canvas::OnEnable() {
    WorldOf(*this).Service<Canvases>().Add(*this);
}

void Canvas::OnDisable() {
    WorldOf(*this).Service<Canvases>().Remove(*this);
}

void Canvas::SetWorldCamera(Camera* camera) {
    if (worldCamera_.Get() != camera) {
        worldCamera_ = camera;
        PictureRevision::Bump();
    }
}

void Canvas::FitToCurrentScreen() {
    const Screen& screen = WorldOf(*this).Service<Screen>();
    FitToScreen(screen.width(), screen.height());
}

Canvas* FittedCanvasAbove(const GameObject& object) {
    Canvas* root = nullptr;
    // The walk goes on to the top instead of stopping at the first canvas, so the last one found,
    // the outermost, wins.
    for (const GameObject* up = &object; up != nullptr; up = up->parent()) {
        if (auto* canvas = up->GetComponent<Canvas>()) {
            root = canvas;
        }
    }
    if (root != nullptr) {
        root->FitToCurrentScreen();
    }
    return root;
}

void Canvas::FitToScreen(int screenWidth, int screenHeight) {
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    // Comes first because both the layout size and the world scale below use the new factor.
    PictureRevision::Assign(
        scaleFactor_, scaler != nullptr ? scaler->ScaleFactorFor(screenWidth, screenHeight) : 1.0f);
    const auto width = static_cast<float>(screenWidth);
    const auto height = static_cast<float>(screenHeight);

    auto* layout = GetComponent<RectTransform>();
    if (layout == nullptr) {
        layout = &gameObject().AddComponent<RectTransform>();
    }
    // With both anchors on one point, the size delta is the full size of the rectangle. Each
    // setter below is called only on a difference, so fitting again to the same screen leaves the
    // layout alone.
    const Vector2 corner{0, 0};
    const Vector2 centre{0.5f, 0.5f};
    if (layout->anchorMin() != corner || layout->anchorMax() != corner) {
        layout->SetAnchors(corner, corner);
    }
    if (layout->pivot() != centre) {
        layout->SetPivot(centre);
    }
    // With a scaler at its default 800 x 600 reference, a 1600 x 1200 screen gives factor 2 and a
    // canvas of 800 x 600 units.
    const Vector2 size{width / scaleFactor_, height / scaleFactor_};
    if (layout->sizeDelta() != size) {
        layout->SetSizeDelta(size);
    }

    Transform& placement = transform();
    if (const Camera* camera = LiveCamera()) {
        const Transform& view = camera->transform();
        // Half the height of the view at the canvas plane. Dividing by 360 both halves the angle
        // and turns degrees into radians: a 60 degree view at distance 100 gives 100 * tan(30
        // degrees), about 57.7.
        const float halfHeight =
            camera->orthographic
                ? camera->orthographicSize
                : planeDistance_ * std::tan(camera->fieldOfView * std::numbers::pi_v<float> / 360);
        const float unitsPerPixel = 2 * halfHeight / height;
        // The pivot is the centre, so the canvas is centred on the view axis, planeDistance along
        // the camera's own z.
        placement.SetPosition(view.position() + view.rotation().Rotate({0, 0, planeDistance_}));
        placement.SetRotation(view.rotation());
        // One canvas unit covers scaleFactor_ pixels. With half height 5 on a 1000 pixel screen a
        // pixel is 0.01 world units, so factor 2 gives scale 0.02.
        placement.SetLocalScale(Vector3::One() * (unitsPerPixel * scaleFactor_));
    } else {
        // Half the screen places the centre pivot so that the bottom-left corner lands on the
        // world origin.
        placement.SetPosition({width * 0.5f, height * 0.5f, 0});
        placement.SetRotation(Quaternion::Identity());
        placement.SetLocalScale({scaleFactor_, scaleFactor_, 1});
    }
}

Vector2 Canvas::WorldToScreen(Vector3 world) const {
    if (const Camera* camera = LiveCamera()) {
        const Vector3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    return {world.x, world.y};
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const {
    std::vector<Graphic*> graphics;
    for (Graphic* graphic : gameObject().GetComponentsInChildren<Graphic>()) {
        if (IsDrawn(*graphic)) {
            graphics.push_back(graphic);
        }
    }
    return graphics;
}

std::vector<Canvas::Part> Canvas::PartsInDrawOrder() const {
    std::vector<Part> parts;
    gameObject().VisitTree(
        [&](const GameObject& object) {
            for (size_t i = 0; i < object.componentCount(); ++i) {
                const Component& component = object.GetComponentAt(i);
                // Each entry sets exactly one pointer, and Canvases::Draw relies on that: a part
                // without a graphic is dereferenced as a renderer.
                if (const auto* graphic = dynamic_cast<const Graphic*>(&component)) {
                    if (IsDrawn(*graphic)) {
                        parts.push_back({.graphic = graphic});
                    }
                } else if (const auto* renderer = dynamic_cast<const Renderer*>(&component)) {
                    if (renderer->isActiveAndEnabled()) {
                        parts.push_back({.renderer = renderer});
                    }
                }
            }
        },
        false);
    return parts;
}

bool Canvas::isNested() const {
    // Starts at the parent, so a canvas does not count itself.
    for (const GameObject* up = gameObject().parent(); up != nullptr; up = up->parent()) {
        if (up->GetComponent<Canvas>() != nullptr) {
            return true;
        }
    }
    return false;
}

// Null means overlay placement; a camera that is destroyed, disabled or unused by the render mode
// gives the same result.
Camera* Canvas::LiveCamera() const {
    Camera* camera = worldCamera_.Get();
    const bool usable = renderMode_ == CanvasRenderMode::ScreenSpaceCamera && camera != nullptr &&
                        camera->isActiveAndEnabled();
    return usable ? camera : nullptr;
}

}  // namespace pawpair::engine
