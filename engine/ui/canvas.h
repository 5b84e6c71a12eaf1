#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/picture_revision.h"
#include "engine/render/renderer_host.h"

namespace pawpair::engine {

class Camera;
class Graphic;
class Renderer;

enum class CanvasRenderMode : uint8_t {
    // The canvas is the screen: world units are pixels, the origin at the bottom-left corner.
    ScreenSpaceOverlay,
    // The canvas stands `planeDistance` in front of its camera and fills its view, so interface
    // objects can be placed at world positions of the scene (an orthographic camera shows them
    // where the world point is). Without a live camera it behaves as an overlay.
    ScreenSpaceCamera,
};

// The root of an interface tree, drawn over the world. Each frame, before the interface handles
// the pointer and again before drawing, the canvas fits its own RectTransform (added when
// missing) to the screen: the size is the screen over the scale factor of a CanvasScaler on the
// same object (1 without one). A canvas below another canvas is part of the outer one. The
// renderers of the tree (a model on a card, a burst over a panel) are drawn by the canvas among
// its graphics, not by the cameras.
class Canvas final : public Component, public RendererHost {
  public:
    CanvasRenderMode renderMode() const { return renderMode_; }
    void SetRenderMode(CanvasRenderMode mode) { PictureRevision::Assign(renderMode_, mode); }
    Camera* worldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera);
    float planeDistance() const { return planeDistance_; }
    void SetPlaneDistance(float distance) { PictureRevision::Assign(planeDistance_, distance); }
    // Canvases draw (and take the pointer) in ascending order; equal orders keep scene order.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { PictureRevision::Assign(sortingOrder_, order); }
    // Screen pixels per canvas unit, as last fitted.
    float scaleFactor() const { return scaleFactor_; }

    void FitToScreen(int screenWidth, int screenHeight);
    // FitToScreen for its world's screen now. A canvas is fitted as it draws or takes the
    // pointer; code that reads its controls' world positions in between fits it first.
    void FitToCurrentScreen();
    // Pixels from the screen's bottom-left corner.
    Vector2 WorldToScreen(Vector3 world) const;
    // The live graphics of this canvas with a RectTransform, back to front (hierarchy order).
    std::vector<Graphic*> GraphicsInDrawOrder() const;
    // One thing the canvas draws: a graphic or a renderer, the other null.
    struct Part {
        const Graphic* graphic = nullptr;
        const Renderer* renderer = nullptr;
    };
    // Those graphics and the live renderers of the tree, back to front: hierarchy order, and on
    // one object the order of its components.
    std::vector<Part> PartsInDrawOrder() const;
    // Under another canvas, so drawn as part of it.
    bool isNested() const;

    // Canvas units: particles of the tree live here.
    const Transform& hostSpace() const override { return transform(); }

  protected:
    void Awake() override;
    // A live canvas is known to the world's Canvases, which need not search the scenes for it.
    void OnEnable() override;
    void OnDisable() override;

  private:
    Camera* LiveCamera() const;

    CanvasRenderMode renderMode_ = CanvasRenderMode::ScreenSpaceOverlay;
    WeakRef<Camera> worldCamera_;
    float planeDistance_ = 100;
    int sortingOrder_ = 0;
    float scaleFactor_ = 1;
};

// The outermost canvas above `object` (itself included), the one that draws it, fitted to the
// screen now (FitToCurrentScreen); null outside any canvas.
Canvas* FittedCanvasAbove(const GameObject& object);

}  // namespace pawpair::engine
