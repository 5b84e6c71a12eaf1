#pragma once

#include "engine/render/draw_list.h"

namespace pawpair::engine {

class Camera;

// The view of `camera` onto a screen of the given size in pixels.
DrawView MakeDrawView(const Camera& camera, int pixelWidth, int pixelHeight);

// A world point through a view: x, y in pixels (screen space), z its distance along the view
// axis. The figures agree with the camera's own WorldToScreenPoint.
Vector3 ProjectToScreen(const DrawView& view, Vector3 world);

}  // namespace pawpair::engine
