/*
 * Derives an interface object's rectangle and anchored position from its anchors, pivot and size
 * delta and from the parent's rectangle. Only the shape is stored here; the position is kept in
 * the Transform, and anchoredPosition is worked out from it on each call. Shape setters go through
 * Reshape, which holds the anchored position steady and passes the old rectangle down the tree so
 * that children can do the same.
 */
#include "engine/ui/rect_transform.h"

#include <array>

#include "engine/core/game_object.h"
#include "engine/core/picture_revision.h"
#include "engine/core/transform.h"

namespace pawpair::engine {
namespace {

Vector2 Times(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}

}  // namespace

void RectTransform::SetAnchorMin(Vector2 anchor) {
    Reshape([&] { anchorMin_ = anchor; });
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
    Reshape([&] { anchorMax_ = anchor; });
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Reshape([&] {
        anchorMin_ = min;
        anchorMax_ = max;
    });
}

void RectTransform::SetPivot(Vector2 pivot) {
    Reshape([&] { pivot_ = pivot; });
}

void RectTransform::SetSizeDelta(Vector2 sizeDelta) {
    Reshape([&] { sizeDelta_ = sizeDelta; });
}

void RectTransform::SetSize(Vector2 size) {
    // Anchors spanning the full width of a 1080-wide parent contribute 1080, so asking for a width
    // of 600 stores a delta of -480.
    const Vector2 spanned = Times(anchorMax_ - anchorMin_, ParentRect().size());
    SetSizeDelta(size - spanned);
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector3 local = transform().localPosition();
    return Vector2{local.x, local.y} - ReferenceWithin(ParentRect());
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    const Vector2 xy = ReferenceWithin(ParentRect()) + position;
    const Vector3 local = transform().localPosition();
    // Depth is not part of the layout, so the local z is carried over unchanged.
    transform().SetLocalPosition({xy.x, xy.y, local.z});
}

Rect RectTransform::rect() const {
    return RectWithin(ParentRect());
}

Corners RectTransform::worldCorners() const {
    const Rect r = rect();
    // Bottom-left, bottom-right, top-right, top-left. Graphic::Contains walks the edges in this
    // order, and a leaning image takes the first two as its foot.
    const Vector3 local[4] = {{r.x, r.y, 0},
                              {r.x + r.width, r.y, 0},
                              {r.x + r.width, r.y + r.height, 0},
                              {r.x, r.y + r.height, 0}};
    Corners corners;
    for (size_t i = 0; i < corners.size(); ++i) {
        corners[i] = transform().TransformPoint(local[i]);
    }
    return corners;
}

// Without a parent, or with one that has no RectTransform, the result is an empty rectangle at the
// origin: anchors then add nothing, and the size is the size delta alone.
Rect RectTransform::ParentRect() const {
    const GameObject* parent = gameObject().parent();
    const RectTransform* layout =
        parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
    return layout != nullptr ? layout->rect() : Rect{};
}

// The origin is the pivot, so a 1080 x 200 rectangle with pivot (0.5, 1) is {-540, -200, 1080,
// 200}.
Rect RectTransform::RectWithin(Rect parent) const {
    const Vector2 size = Times(anchorMax_ - anchorMin_, parent.size()) + sizeDelta_;
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// The pivot picks a point between the two anchor corners. In a parent spanning (-540, -960) to
// (540, 960), anchors (0, 1) to (1, 1) with pivot (0.5, 1) give (0, 960).
Vector2 RectTransform::ReferenceWithin(Rect parent) const {
    const Vector2 low = parent.min() + Times(anchorMin_, parent.size());
    const Vector2 high = parent.min() + Times(anchorMax_, parent.size());
    return low + Times(high - low, pivot_);
}

template <class Change>
void RectTransform::Reshape(Change&& change) {
    // Both values must be read before the change, because they depend on the fields it overwrites.
    const Vector2 anchored = anchoredPosition();
    const Rect before = rect();
    const std::array shape{anchorMin_, anchorMax_, pivot_, sizeDelta_};
    change();
    if (shape != std::array{anchorMin_, anchorMax_, pivot_, sizeDelta_}) {
        PictureRevision::Bump();
    }
    SetAnchoredPosition(anchored);
    if (rect() != before) {
        RealignChildren(before);
    }
}

// The parent has already changed when this runs, so the old anchored position and rectangle are
// rebuilt from `oldParent`, while SetAnchoredPosition and rect() see the new one. Descent stops
// where a rectangle comes out unchanged.
void RectTransform::FollowParent(Rect oldParent) {
    const Vector3 local = transform().localPosition();
    const Vector2 anchored = Vector2{local.x, local.y} - ReferenceWithin(oldParent);
    const Rect before = RectWithin(oldParent);
    SetAnchoredPosition(anchored);
    if (rect() != before) {
        RealignChildren(before);
    }
}

void RectTransform::RealignChildren(Rect oldRect) {
    for (size_t i = 0; i < gameObject().childCount(); ++i) {
        if (auto* child = gameObject().GetChild(i).GetComponent<RectTransform>()) {
            child->FollowParent(oldRect);
        }
    }
}

}  // namespace pawpair::engine
