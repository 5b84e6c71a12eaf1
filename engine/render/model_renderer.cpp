#include "engine/render/model_renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/picture_revision.h"
#include "engine/core/transform.h"

namespace pawpair::engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// A jump with no hold of its own takes this long.
constexpr double kJumpSeconds = 0.8;
// Below this share of its length across the screen, a step counts as into or out of the picture.
constexpr float kSidewaysShare = 0.2f;

// Where a pose has the model this instant, in shares of its height, about the middle of its feet.
struct Stance {
    float lift = 0;
    float stretchX = 1;  // negative: mirrored
    float stretchY = 1;
    float tilt = 0;  // radians, counter-clockwise
};

float Fraction(double value) {
    return static_cast<float>(value - std::floor(value));
}

// A bump from 0 through 1 and back over [start, end] of `t`, 0 outside it.
float Bump(float t, float start, float end) {
    return t <= start || t >= end ? 0 : std::sin(kPi * (t - start) / (end - start));
}

Stance Hop(double time) {
    constexpr double kHopsPerSecond = 3;
    const float up = std::sin(kPi * Fraction(time * kHopsPerSecond));
    const float landing = std::pow(1 - up, 3.0f);
    return {.lift = 0.12f * up, .stretchX = 1 + 0.1f * landing, .stretchY = 1 - 0.12f * landing};
}

Stance Jump(double time, double length) {
    const float t = std::clamp(static_cast<float>(time / length), 0.0f, 1.0f);
    const float crouch = Bump(t, 0, 0.2f) + Bump(t, 0.85f, 1);
    const float flight = Bump(t, 0.2f, 0.85f);
    const float q = (t - 0.2f) / 0.65f;
    const float height = t > 0.2f && t < 0.85f ? 4 * q * (1 - q) : 0;
    return {.lift = 0.6f * height,
            .stretchX = 1 + 0.15f * crouch - 0.05f * flight,
            .stretchY = 1 - 0.2f * crouch + 0.1f * flight};
}

Stance Wiggle(double time) {
    constexpr double kSwingsPerSecond = 2;
    return {.tilt = 0.2f * std::sin(2 * kPi * Fraction(time * kSwingsPerSecond))};
}

// A flip to the mirrored side over 0.2 s, a look that way, and back, every two seconds.
Stance Turn(double time) {
    const float t = 2 * Fraction(time / 2);
    float turned = 0;  // 0 as drawn, 1 mirrored
    if (t < 0.2f) {
        turned = t / 0.2f;
    } else if (t < 0.9f) {
        turned = 1;
    } else if (t < 1.1f) {
        turned = 1 - (t - 0.9f) / 0.2f;
    }
    return {.stretchX = std::cos(kPi * turned)};
}

Stance StanceOf(ModelMotion motion, double time, double hold) {
    switch (motion) {
        case ModelMotion::Still:
            return {};
        case ModelMotion::Hop:
            return Hop(time);
        case ModelMotion::Jump:
            return Jump(time, hold > 0 ? hold : kJumpSeconds);
        case ModelMotion::Wiggle:
            return Wiggle(time);
        case ModelMotion::Turn:
            return Turn(time);
    }
    return {};
}

}  // namespace

void ModelRenderer::SetFaces(std::vector<ModelFace> faces) {
    faces_ = std::move(faces);
    PictureRevision::Bump();
}

void ModelRenderer::SetBillboard(std::string sprite, Vector2 size) {
    ModelFace face;
    face.sprite = std::move(sprite);
    face.size = size;
    SetFaces({std::move(face)});
}

void ModelRenderer::SetPoseMotion(const std::string& pose, ModelMotion motion) {
    PictureRevision::Bump();
    for (auto& [name, shown] : poseMotions_) {
        if (name == pose) {
            shown = motion;
            return;
        }
    }
    poseMotions_.emplace_back(pose, motion);
}

ModelMotion ModelRenderer::CurrentMotion(double& poseTime, double& poseHold) const {
    const Animator* animator = poseMotions_.empty() ? nullptr : GetComponent<Animator>();
    if (animator == nullptr) {
        return ModelMotion::Still;
    }
    for (const auto& [name, motion] : poseMotions_) {
        if (name == animator->pose()) {
            poseTime = animator->poseTime();
            poseHold = animator->poseHold();
            return motion;
        }
    }
    return ModelMotion::Still;
}

bool ModelRenderer::MirroredFor(const DrawViewpoint& viewpoint, float height) const {
    const Vector3 position = transform().position();
    const Vector3 forward = transform().rotation().Rotate({0, 0, 1});
    const Vector2 step =
        viewpoint.toScreen(position + forward * height) - viewpoint.toScreen(position);
    const float length = std::hypot(step.x, step.y);
    if (length > 0 && std::abs(step.x) >= kSidewaysShare * length) {
        mirrored_ = step.x < 0;
    }
    return mirrored_;
}

void ModelRenderer::Draw(DrawContext& context) const {
    if (faces_.empty()) {
        return;
    }
    // The model's height and the middle of its lowest edge, which motions move it about.
    float height = 0;
    float bottom = faces_.front().center.y;
    for (const ModelFace& face : faces_) {
        height = std::max(height, std::abs(face.size.y));
        bottom = std::min(bottom, face.center.y - std::abs(face.size.y) * 0.5f);
    }
    double poseTime = 0;
    double poseHold = 0;
    const ModelMotion motion = CurrentMotion(poseTime, poseHold);
    if (motion != ModelMotion::Still) {
        // The pose moves the faces with its time alone: the next frame is another picture.
        PictureRevision::Bump();
    }
    const Stance stance = StanceOf(motion, poseTime, poseHold);
    const float cosTilt = std::cos(stance.tilt);
    const float sinTilt = std::sin(stance.tilt);

    const Transform& placement = transform();
    const Vector3 position = placement.position();
    const Vector3 scale = placement.lossyScale();
    const bool billboard = facesCamera_ && context.viewpoint != nullptr;
    const Quaternion orientation = billboard ? context.viewpoint->rotation : placement.rotation();
    const float worldHeight = height * std::abs(scale.y);
    const bool mirrored =
        billboard && worldHeight > 0 && MirroredFor(*context.viewpoint, worldHeight);

    // A local point of the model as the pose and the facing show it, then in the world.
    auto place = [&](Vector3 local) {
        const float x = local.x * stance.stretchX;
        const float y = (local.y - bottom) * stance.stretchY;
        Vector3 shown{x * cosTilt - y * sinTilt,
                      bottom + x * sinTilt + y * cosTilt + stance.lift * height, local.z};
        if (mirrored) {
            shown.x = -shown.x;
        }
        return position + orientation.Rotate(Scale(scale, shown));
    };
    for (const ModelFace& face : faces_) {
        const Sprite* found = context.textures.FindSprite(face.sprite);
        if (found == nullptr) {
            continue;
        }
        const float left = -0.5f * face.size.x;
        const float lower = -0.5f * face.size.y;
        const Vector3 corners[4] = {{left, lower, 0},
                                    {left + face.size.x, lower, 0},
                                    {left + face.size.x, lower + face.size.y, 0},
                                    {left, lower + face.size.y, 0}};
        Corners world;
        for (size_t i = 0; i < world.size(); ++i) {
            world[i] = place(face.center + face.rotation.Rotate(corners[i]));
        }
        AddQuad(context, color() * face.color, world, found);
    }
}

}  // namespace pawpair::engine
