#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace pawpair::engine {

class Canvases;
class GameObject;
class Input;
class World;

struct PointerEventData {
    Vector2 position;  // screen pixels, from the bottom-left corner
    // The raycast target the pointer went down on.
    WeakRef<GameObject> pressed;
};

// Interfaces a component implements to take the pointer. An event goes to the nearest object,
// from the raycast target upwards through its parents, with a live component that handles it,
// and to every such component on that object.
class PointerDownHandler {
  public:
    virtual void OnPointerDown(const PointerEventData& event) = 0;

  protected:
    ~PointerDownHandler() = default;
};

class PointerUpHandler {
  public:
    virtual void OnPointerUp(const PointerEventData& event) = 0;

  protected:
    ~PointerUpHandler() = default;
};

class PointerClickHandler {
  public:
    virtual void OnPointerClick(const PointerEventData& event) = 0;

  protected:
    ~PointerClickHandler() = default;
};

// Hands the primary pointer to the interface (world.Service<EventSystem>()), in the Input phase
// right after the devices are read, so every Update sees the outcome. The target is the top-most
// raycast target under the pointer: the last drawn, of the highest canvas. Pointer-down goes to
// the target, pointer-up to the target of the pointer-down wherever the pointer is released, and
// a click follows the pointer-up when the release is over the same click handler as the press.
class EventSystem {
  public:
    explicit EventSystem(World& world);

    static EventSystem& Current();

    // The pointer (where it is, or was last seen) was over a raycast target when it last moved or
    // pressed.
    bool IsPointerOverGameObject() const { return static_cast<bool>(hovered_); }
    // The top-most raycast target under the pointer, or null.
    GameObject* hoveredObject() const { return hovered_.Get(); }
    // The top-most raycast target at a screen point, or null.
    GameObject* RaycastAt(Vector2 screenPoint) const;
    // A tap on `target` from another device than the pointer (a key): pointer-down, pointer-up and
    // the click go to it as a press and a release over it at `position` would send them. Whether
    // the target can be reached there is the caller's to know; the pointer's own press is left
    // as it is.
    void Tap(GameObject& target, Vector2 position);

  private:
    void ProcessPointer();

    Input& input_;
    Canvases& canvases_;
    WeakRef<GameObject> hovered_;
    WeakRef<GameObject> pressed_;
    Vector2 lastLooked_{-1, -1};
};

}  // namespace pawpair::engine
