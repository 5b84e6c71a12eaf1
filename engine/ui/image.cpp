/*
 * Turns an image's rectangle, lean, fill and sprite into one screen-space quad. Draw also records
 * the fill amount it used and how many pixels the fill's edge moves per unit of amount;
 * SetFillAmount reads that record to decide whether a new amount is worth a new picture.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/picture_revision.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace pawpair::engine {
namespace {

// Sprites made for a denser or sparser grid than one texel per canvas unit at 100 per unit.
constexpr float kReferencePixelsPerUnit = 100;

// Shifts the top edge along the bottom edge's direction by `sway` times the height.
void Lean(Corners& corners, float sway) {
    // Corners 0 and 1 are the foot and stay put. A quad 200 high with a sway of 0.25 has its top
    // edge moved by 50.
    const Vector3 along = (corners[1] - corners[0]).Normalized();
    const float height = (corners[3] - corners[0]).Magnitude();
    const Vector3 shift = along * (sway * height);
    corners[2] = corners[2] + shift;
    corners[3] = corners[3] + shift;
}

}  // namespace

void Image::SetFillAmount(float amount) {
    fill_.amount = std::clamp(amount, 0.0f, 1.0f);
    // The comparison is with the amount last drawn, not the one last set, so a run of tiny steps
    // adds up until it shows.
    if (!drawnFill_ ||
        std::abs(fill_.amount - *drawnFill_) * drawnFillTravel_ >= kUnseenFillPixels) {
        PictureRevision::Bump();
    }
}

void Image::SetNativeSize() {
    RectTransform* layout = rectTransform();
    if (layout == nullptr || sprite_.empty()) {
        return;
    }
    if (const Sprite* found = WorldOf(*this).Service<TextureRegistry>().FindSprite(sprite_)) {
        layout->SetSize(found->worldSize() * kReferencePixelsPerUnit);
    }
}

void Image::Draw(UiDrawContext& context) const {
    QuadDraw quad;
    quad.corners = ScreenCorners(context.canvas);
    if (const float sway = material().GetFloat(Material::kSway); sway != 0) {
        Lean(quad.corners, sway);
    }
    quad.fill = fill_;
    // A rehearsal leaves the record alone. The travel is taken after leaning, from the quad's
    // final corners and fill.
    if (!PictureRevision::rehearsing()) {
        drawnFill_ = fill_.amount;
        drawnFillTravel_ = FillTravel(quad);
    }
    if (!sprite_.empty()) {
        const Sprite* found = context.textures.FindSprite(sprite_);
        // A name that has no registered sprite draws nothing, unlike an empty name, which draws a
        // plain coloured quad.
        if (found == nullptr) {
            return;
        }
        quad.texture = found->texture;
        quad.uv = context.textures.UvOf(*found);
    }
    DrawItem item = MakeItem();
    item.shape = std::move(quad);
    context.items.push_back(std::move(item));
}

}  // namespace pawpair::engine
