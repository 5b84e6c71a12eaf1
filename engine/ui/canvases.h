#pragma once

#include <vector>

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

    // The live root canvases, fitted to the current screen, back to front.
    std::vector<Canvas*> FitAndOrder();

  private:
    void Draw(DrawList& list);

    World& world_;
};

}  // namespace pawpair::engine
