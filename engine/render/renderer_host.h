#pragma once

namespace pawpair::engine {

class Transform;

// A component that draws the renderers of its object's tree itself, among its own items (an
// interface canvas); the cameras leave those renderers out. A component implements this interface
// beside Component, as the pointer handlers do.
class RendererHost {
  public:
    // Where the renderers of the tree keep what lives apart from their objects (particles): the
    // local space of this transform.
    virtual const Transform& hostSpace() const = 0;

  protected:
    ~RendererHost() = default;
};

}  // namespace pawpair::engine
