/*
 * Fits a sprite to an orthographic view by dividing the view's size by the sprite's own.
 */
#include "game/presentation/board/view_cover.h"

#include "engine/camera/camera.h"
#include "engine/camera/screen.h"
#include "engine/render/sprite_renderer.h"

namespace pawpair {

void CoverView(engine::SpriteRenderer& sprite, const engine::Camera& camera, float overscan) {
    engine::Transform& placed = sprite.transform();
    placed.SetLocalScale(engine::Vector3::One());
    const engine::Vector2 size = sprite.spriteSize();
    if (size.x <= 0 || size.y <= 0) {
        return;
    }
    const engine::Screen& screen = engine::Screen::Current();
    const float s = camera.orthographicSize;
    const float w = static_cast<float>(screen.width());
    const float h = static_cast<float>(screen.height());
    // orthographicSize is half the view's height: 5 on a 1080 x 1920 screen gives 10 units by 10 /
    // 1920 * 1080 = 5.625.
    placed.SetLocalScale({overscan * (2 * s / h * w / size.x), 2 * s / size.y * overscan, 0});
}

}  // namespace pawpair
