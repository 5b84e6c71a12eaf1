#pragma once

namespace pawpair::engine {

class Renderer;
struct UiDrawContext;

// Adds the items of a renderer in the canvas's tree to the canvas's screen items: what it draws in
// the canvas's world space (pixels for an overlay, in front of the camera for a camera canvas),
// carried to screen pixels through the canvas. Its own items go far first along the canvas's view
// axis, as a camera would order them; line widths and text sizes scale with the pixels per unit.
void DrawHostedRenderer(const Renderer& renderer, UiDrawContext& context);

}  // namespace pawpair::engine
