#pragma once

namespace pawpair::engine {
class Camera;
class SpriteRenderer;
}  // namespace pawpair::engine

namespace pawpair {

// Scales the sprite so that it covers the camera's orthographic view `overscan` times over in
// both directions on the current screen: the local scale is reset to one first, so that the
// sprite's own size is read at that scale. A sprite of unknown size is left at scale one.
void CoverView(engine::SpriteRenderer& sprite, const engine::Camera& camera, float overscan);

}  // namespace pawpair
