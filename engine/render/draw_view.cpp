/*
 * Turns a camera into the matrix and axis data of a DrawView, then places world points on the
 * screen through such a view. The matrix is a projection times a world-to-camera transform, both
 * applied to column vectors, so the right-hand factor acts first. ProjectToScreen needs only the
 * finished view, not the camera.
 */
#include "engine/render/draw_view.h"

#include <cmath>
#include <numbers>

#include "engine/camera/camera.h"
#include "engine/core/game_object.h"

namespace pawpair::engine {
namespace {

using Matrix = std::array<float, 16>;  // column-major

float& At(Matrix& m, int row, int column) {
    return m[static_cast<size_t>(column * 4 + row)];
}
float At(const Matrix& m, int row, int column) {
    return m[static_cast<size_t>(column * 4 + row)];
}

// Camera space: x right, y up, z along the view axis.
Matrix WorldToCamera(const Transform& camera) {
    const Quaternion inverse = camera.rotation().Inverse();
    // Each column is where a world axis lands in camera space.
    const Vector3 columns[3] = {inverse.Rotate({1, 0, 0}), inverse.Rotate({0, 1, 0}),
                                inverse.Rotate({0, 0, 1})};
    // The position is rotated too, because the matrix rotates before it adds the offset; the
    // camera's own position thus maps to the origin.
    const Vector3 offset = -inverse.Rotate(camera.position());
    Matrix m{};
    for (int column = 0; column < 3; ++column) {
        At(m, 0, column) = columns[column].x;
        At(m, 1, column) = columns[column].y;
        At(m, 2, column) = columns[column].z;
    }
    At(m, 0, 3) = offset.x;
    At(m, 1, 3) = offset.y;
    At(m, 2, 3) = offset.z;
    At(m, 3, 3) = 1;
    return m;
}

Matrix Projection(const Camera& camera, float aspect) {
    const float n = camera.nearClipPlane;
    const float f = camera.farClipPlane;
    Matrix m{};
    if (camera.orthographic) {
        At(m, 0, 0) = 1 / (camera.orthographicSize * aspect);
        At(m, 1, 1) = 1 / camera.orthographicSize;
        // Maps depth n to -1 and f to 1: with n = 1 and f = 3 the terms are 1 and -2.
        At(m, 2, 2) = 2 / (f - n);
        At(m, 2, 3) = -(f + n) / (f - n);
        At(m, 3, 3) = 1;
    } else {
        // Dividing by 360 rather than 180 halves the angle while converting degrees to radians: a
        // field of view of 90 gives t = 1.
        const float t = std::tan(camera.fieldOfView * std::numbers::pi_v<float> / 360.0f);
        At(m, 0, 0) = 1 / (t * aspect);
        At(m, 1, 1) = 1 / t;
        // Depth is still to be divided by w: with n = 1 and f = 3 the terms are 2 and -3, so z = 1
        // gives -1 / 1 and z = 3 gives 3 / 3.
        At(m, 2, 2) = (f + n) / (f - n);
        At(m, 2, 3) = -2 * f * n / (f - n);
        At(m, 3, 2) = 1;  // w is the distance along the view axis
    }
    return m;
}

Matrix Multiply(const Matrix& a, const Matrix& b) {
    Matrix product{};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0;
            for (int k = 0; k < 4; ++k) {
                sum += At(a, row, k) * At(b, k, column);
            }
            At(product, row, column) = sum;
        }
    }
    return product;
}

}  // namespace

DrawView MakeDrawView(const Camera& camera, int pixelWidth, int pixelHeight) {
    // Both sizes are cast first, since integer division would make 1920 / 1080 equal 1.
    const float aspect = static_cast<float>(pixelWidth) / static_cast<float>(pixelHeight);
    const Transform& transform = camera.transform();
    return {.camera = camera.gameObject().name(),
            .viewProjection = Multiply(Projection(camera, aspect), WorldToCamera(transform)),
            .position = transform.position(),
            .forward = transform.rotation().Rotate({0, 0, 1}),
            .pixelWidth = pixelWidth,
            .pixelHeight = pixelHeight};
}

Vector3 ProjectToScreen(const DrawView& view, Vector3 world) {
    const Matrix& m = view.viewProjection;
    auto row = [&](int r) {
        return At(m, r, 0) * world.x + At(m, r, 1) * world.y + At(m, r, 2) * world.z + At(m, r, 3);
    };
    const float w = row(3);
    // A point in the camera's own plane has no perspective projection; it maps to the centre.
    const float x = w != 0 ? row(0) / w : 0;
    const float y = w != 0 ? row(1) / w : 0;
    // Moves [-1, 1] to [0, size]: on a screen 800 wide, x = 0 gives 400. Depth comes from the view
    // axis because w is a constant 1 in an orthographic view; it is negative behind the camera.
    return {(x + 1) * 0.5f * static_cast<float>(view.pixelWidth),
            (y + 1) * 0.5f * static_cast<float>(view.pixelHeight),
            Dot(world - view.position, view.forward)};
}

}  // namespace pawpair::engine
