#pragma once

#include <vector>

#include "engine/render/color.h"
#include "engine/render/draw_list.h"

namespace pawpair::engine {

// Paints a frame's draw list with WebGL2 into the current context, back to front. So far only
// the quads, each as its colour (their textures, the lines and the text are still to come).
class WebGlPainter {
  public:
    // Needs a current WebGL2 context.
    WebGlPainter();
    ~WebGlPainter();
    WebGlPainter(const WebGlPainter&) = delete;
    WebGlPainter& operator=(const WebGlPainter&) = delete;

    void SetBackground(Color color) { background_ = color; }
    void Paint(const DrawList& list);

  private:
    // Two triangles of the quad in clip space, with its colour; none for a world quad with a
    // corner behind the eye.
    void AddQuad(const DrawList& list, const DrawItem& item, const QuadDraw& quad);

    unsigned program_ = 0;
    unsigned buffer_ = 0;
    unsigned vertexArray_ = 0;
    Color background_{0, 0, 0, 1};
    // x, y, r, g, b, a per vertex.
    std::vector<float> vertices_;
};

}  // namespace pawpair::engine
