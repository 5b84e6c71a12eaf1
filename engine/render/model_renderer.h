#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/renderer.h"

namespace pawpair::engine {

// One textured face of a model, in the model object's local space. A negative width mirrors it.
struct ModelFace {
    std::string sprite;
    Vector3 center;
    Vector2 size{1, 1};  // local units
    Quaternion rotation = Quaternion::Identity();
    Color color;  // multiplied by the renderer's colour
};

// How the faces of a model move while its Animator shows a pose, relative to the model's height,
// about the middle of its lowest edge: small quick hops with a squash at each landing (a walk),
// one crouch, leap and landing over the pose's hold (0.8 s without one), a side-to-side tilt, and
// a quick mirror flip and back every two seconds (a look around).
enum class ModelMotion : uint8_t { Still, Hop, Jump, Wiggle, Turn };

// A model as the game draws it: a textured billboard or a few quads, drawn with the object's full
// transform. The renderer's colour tints every face (its alpha fades the whole model) and its
// material applies to all of them. A face whose sprite is unknown is left out.
//
// A model that faces the camera ignores its object's rotation and turns its faces to the eye it is
// drawn for (the first camera that takes its layer, or its canvas), keeping its position and
// scale; it shows them mirrored while the object's forward (+z) points to the left on the screen,
// so an animal drawn looking right looks where it walks. Walking nearly straight into or out of
// the picture keeps the side it had.
class ModelRenderer final : public Renderer {
  public:
    bool facesCamera() const { return facesCamera_; }
    void SetFacesCamera(bool faces) { PictureRevision::Assign(facesCamera_, faces); }

    const std::vector<ModelFace>& faces() const { return faces_; }
    void SetFaces(std::vector<ModelFace> faces);
    // A single centred face of `size`: the usual billboard.
    void SetBillboard(std::string sprite, Vector2 size);
    // The motion shown while the object's Animator is in `pose`; other poses are still. The
    // object's Transform is never moved: the motion is in the drawn faces alone.
    void SetPoseMotion(const std::string& pose, ModelMotion motion);

    void Draw(DrawContext& context) const override;

  private:
    ModelMotion CurrentMotion(double& poseTime, double& poseHold) const;
    bool MirroredFor(const DrawViewpoint& viewpoint, float height) const;

    bool facesCamera_ = false;
    std::vector<ModelFace> faces_;
    std::vector<std::pair<std::string, ModelMotion>> poseMotions_;
    mutable bool mirrored_ = false;  // the side last shown, kept while it walks into the picture
};

}  // namespace pawpair::engine
