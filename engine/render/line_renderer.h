#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace pawpair::engine {

// A polyline of constant width through its points, in world space, or in the object's local
// space when `useWorldSpace` is off. Fewer than two points draw nothing.
class LineRenderer final : public Renderer {
  public:
    size_t positionCount() const { return positions_.size(); }
    // New points start at the origin; extra ones are dropped.
    void SetPositionCount(size_t count) {
        if (count != positions_.size()) {
            positions_.resize(count);
            PictureRevision::Bump();
        }
    }
    Vector3 GetPosition(size_t index) const { return positions_.at(index); }
    void SetPosition(size_t index, Vector3 position) {
        PictureRevision::Assign(positions_.at(index), position);
    }
    void SetPositions(std::vector<Vector3> positions) {
        PictureRevision::Assign(positions_, std::move(positions));
    }
    float width() const { return width_; }
    void SetWidth(float width) { PictureRevision::Assign(width_, width); }
    bool useWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool world) { PictureRevision::Assign(useWorldSpace_, world); }

    void Draw(DrawContext& context) const override;

  private:
    std::vector<Vector3> positions_;
    float width_ = 0.1f;  // world units
    bool useWorldSpace_ = true;
};

}  // namespace pawpair::engine
