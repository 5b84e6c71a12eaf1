#pragma once

#include <functional>
#include <vector>

#include "engine/render/draw_list.h"

namespace pawpair::engine {

class World;

// Builds the frame's draw list in the Render phase (world.Service<FrameRenderer>()): for every
// active camera, the items of every live Renderer outside a RendererHost whose object's layer is in
// the camera's culling mask, sorted by sorting layer, order in layer and depth (far first); then
// the screen items of the overlay passes (the UI canvases, which draw the hosted renderers) in the
// order they were added. The list is kept until the next frame and handed to the presenter, if
// any.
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
    void Render();
    void BuildFrame();
    void AddWorldItems();

    World& world_;
    DrawList frame_;
    std::vector<OverlayPass> overlays_;
    Presenter presenter_;
    bool onDemand_ = false;
    bool stale_ = false;  // on demand: a frame ran since the list was built
};

// The centre of what an item covers: its corners', points' or box's mean.
Vector3 CentreOf(const DrawItem& item);

}  // namespace pawpair::engine
