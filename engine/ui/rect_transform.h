#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace pawpair::engine {

// An axis-aligned rectangle: its bottom-left corner and its size.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    Vector2 min() const { return {x, y}; }
    Vector2 size() const { return {width, height}; }
    friend bool operator==(Rect, Rect) = default;
};

// The layout of an interface object inside its parent's rectangle. The anchors are fractions of
// the parent's rectangle; their corners, plus `sizeDelta`, give this rectangle's size, and the
// pivot (a fraction of this rectangle) sits `anchoredPosition` away from the anchors' reference
// point. The object's Transform stays the truth for its position, so moves and tweens of the
// Transform show in anchoredPosition; changing anchors, pivot or size keeps anchoredPosition and
// moves the children with their anchors. Units are the canvas's (reference pixels).
class RectTransform final : public Component {
  public:
    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMin(Vector2 anchor);
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot);
    // The size beyond what the anchors span; the full size when both anchors are one point.
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 sizeDelta);
    // Sets sizeDelta so that the rectangle is `size` with the current anchors.
    void SetSize(Vector2 size);

    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);

    // In the object's local units, relative to its pivot.
    Rect rect() const;
    // The rectangle carried into world space by the object's full transform.
    Corners worldCorners() const;

  private:
    Rect ParentRect() const;
    Rect RectWithin(Rect parent) const;
    Vector2 ReferenceWithin(Rect parent) const;
    template <class Change>
    void Reshape(Change&& change);
    // The parent's rectangle was `oldParent` and is now different.
    void FollowParent(Rect oldParent);
    void RealignChildren(Rect oldRect);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
};

}  // namespace pawpair::engine
