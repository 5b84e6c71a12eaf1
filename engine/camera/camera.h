#pragma once

#include "engine/camera/ray.h"
#include "engine/core/component.h"
#include "engine/core/layer_mask.h"
#include "engine/core/math.h"

namespace pawpair::engine {

// A view of the world from its object's transform, looking along the object's local +z with local
// +y up; it covers the whole screen. Screen points are pixels with the origin at the bottom-left
// corner and y up; their z is the distance in front of the camera along its view axis.
class Camera : public Component {
  public:
    bool orthographic = true;
    float orthographicSize = 5;  // half the view height, in world units
    float fieldOfView = 60;      // vertical, in degrees, for a perspective camera
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    // Only tagged cameras are candidates for main().
    bool taggedMain = true;
    // The layers of the objects this camera draws.
    LayerMask cullingMask = LayerMask::Everything();

    // The first tagged camera that is active and enabled in the loaded scenes, or null.
    static Camera* main();

    // Screen width over height.
    float aspect() const;
    // From the near plane through the screen point, away from the camera.
    Ray ScreenPointToRay(Vector2 screenPoint) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screenPoint) const;

  protected:
    // A live camera is known to the world's Cameras, which need not search the scenes for it.
    void OnEnable() override;
    void OnDisable() override;

  private:
    // Half the extent of the view, in world units, at `depth` in front of the camera.
    Vector2 HalfExtentAt(float depth) const;
};

}  // namespace pawpair::engine
