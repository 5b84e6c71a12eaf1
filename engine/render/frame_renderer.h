#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/draw_list.h"

namespace pawpair::engine {

class Camera;
class World;

// Builds the frame's draw list in the Render phase (world.Service<FrameRenderer>()): for every
// active camera, the items of every live Renderer outside a RendererHost whose object's layer is in
// the camera's culling mask, sorted by sorting layer, order in layer and depth (far first); then
// the screen items of the overlay passes (the UI canvases, which draw the hosted renderers) in the
// order they were added. The list is handed to the presenter, if any, every frame, and kept: a
// frame in which nothing it is made from changed (no PictureRevision counted, the same screen and
// cameras' views) keeps it, with its revision, rather than building it again. A debug build
// builds it all the same and stops when the two draw other pictures.
class FrameRenderer {
  public:
    using OverlayPass = std::function<void(DrawList&)>;
    using Presenter = std::function<void(const DrawList&)>;

    explicit FrameRenderer(World& world);

    // Appends screen items after every world item.
    void AddOverlayPass(OverlayPass pass) { overlays_.push_back(std::move(pass)); }
    // The backend that draws each list, as soon as it is built.
    void SetPresenter(Presenter presenter) { presenter_ = std::move(presenter); }
    // The list of the latest frame. On demand, it is built at the first ask after a frame.
    const DrawList& lastFrame();
    // On demand, the Render phase builds no list and presents none: for a backend that only ever
    // draws the frames it is asked for (an offscreen screen between screenshots), which then
    // shows the world as the last frame left it.
    void SetBuildOnDemand(bool onDemand) { onDemand_ = onDemand; }

  private:
    struct CameraView {
        Camera* camera;
        DrawView view;
        uint32_t cullingMask;
    };

    void Render();
    // Builds the list again unless nothing it is made from changed since it was built.
    void UpdateFrame();
    void BuildFrame(const std::vector<CameraView>& cameras);
    void AddWorldItems(const std::vector<CameraView>& cameras);
    std::vector<CameraView> LiveViews() const;

    World& world_;
    DrawList frame_;
    uint64_t builtAt_ = 0;  // the PictureRevision the list was built at
    uint64_t builds_ = 0;
    std::vector<uint32_t> cullingMasks_;  // of the cameras the list was built for
    std::vector<OverlayPass> overlays_;
    Presenter presenter_;
    bool onDemand_ = false;
    bool stale_ = false;  // on demand: a frame ran since the list was built
};

// The centre of what an item covers: its corners', points' or box's mean.
Vector3 CentreOf(const DrawItem& item);

}  // namespace pawpair::engine
