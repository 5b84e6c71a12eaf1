#pragma once

#include <vector>

#include "engine/core/object.h"

namespace pawpair::engine {

class Canvas;
class World;
struct DrawList;

// The world's interface layer (world.Service<Canvases>()): finds the root canvases, fits them
// to the screen and adds their graphics and hosted renderers to every frame's draw list after the
// world's items.
class Canvases {
  public:
    explicit Canvases(World& world);

    // The live root canvases, fitted to the current screen, back to front: by sorting order, and
    // equal orders in scene order (the active scene's, then the one surviving loads).
    std::vector<Canvas*> FitAndOrder();

    // Called by each canvas as it goes live and stops being live.
    void Add(Canvas& canvas);
    void Remove(const Canvas& canvas);

  private:
    void Draw(DrawList& list);

    World& world_;
    std::vector<WeakRef<Canvas>> live_;
};

}  // namespace pawpair::engine
