#include "engine/core/math.h"

#include <algorithm>
#include <numbers>

namespace pawpair::engine {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;

float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) {
        wrapped += 360.0f;
    }
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

Vector3 Vector3::Normalized() const {
    float length = Magnitude();
    return length > 1e-9f ? *this * (1.0f / length) : Vector3::Zero();
}

Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

bool Near(Vector3 a, Vector3 b, float tolerance) {
    return std::abs(a.x - b.x) <= tolerance && std::abs(a.y - b.y) <= tolerance &&
           std::abs(a.z - b.z) <= tolerance;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 unit = axis.Normalized();
    float half = degrees * kRadiansPerDegree * 0.5f;
    float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 f = forward.Normalized();
    if (f == Vector3::Zero()) {
        return Identity();
    }
    const Vector3 side = Cross(up, f);
    // Below this the side direction is mostly rounding noise.
    if (side.Magnitude() <= 1e-6f * up.Magnitude() || up == Vector3::Zero()) {
        const Vector3 axis = Cross(Vector3::Forward(), f);
        if (axis.Magnitude() < 1e-6f) {
            // +z itself, or straight back: half a turn about y keeps +y up.
            return f.z > 0 ? Identity() : Quaternion{0, 1, 0, 0};
        }
        const float degrees = std::acos(std::clamp(f.z, -1.0f, 1.0f)) / kRadiansPerDegree;
        return AngleAxis(degrees, axis);
    }
    const Vector3 r = side.Normalized();
    const Vector3 u = Cross(f, r);
    // The rotation matrix has the columns r, u, f; converted by its largest diagonal term, which
    // keeps the division away from zero.
    const float trace = r.x + u.y + f.z;
    if (trace > 0) {
        const float s = 0.5f / std::sqrt(trace + 1);
        return {(u.z - f.y) * s, (f.x - r.z) * s, (r.y - u.x) * s, 0.25f / s};
    }
    if (r.x > u.y && r.x > f.z) {
        const float s = 2 * std::sqrt(1 + r.x - u.y - f.z);
        return {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    }
    if (u.y > f.z) {
        const float s = 2 * std::sqrt(1 + u.y - r.x - f.z);
        return {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    }
    const float s = 2 * std::sqrt(1 + f.z - r.x - u.y);
    return {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    // q and -q are the same rotation; the one nearer to `a` is the short way.
    const float sign = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w < 0 ? -1.0f : 1.0f;
    Quaternion q{a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t,
                 a.z + (sign * b.z - a.z) * t, a.w + (sign * b.w - a.w) * t};
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}

Quaternion Quaternion::Euler(Vector3 degrees) {
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) *
           AngleAxis(degrees.z, {0, 0, 1});
}

Vector3 Quaternion::EulerAngles() const {
    // Rotation matrix entries of R = Ry * Rx * Rz, the order Euler() composes.
    float m00 = 1 - 2 * (y * y + z * z);
    float m02 = 2 * (x * z + w * y);
    float m10 = 2 * (x * y + w * z);
    float m11 = 1 - 2 * (x * x + z * z);
    float m12 = 2 * (y * z - w * x);
    float m20 = 2 * (x * z - w * y);
    float m22 = 1 - 2 * (x * x + y * y);
    float sinX = std::clamp(-m12, -1.0f, 1.0f);
    float ax = std::asin(sinX);
    float ay;
    float az;
    if (std::abs(sinX) > 0.99999f) {
        // Looking straight up or down: y and z turn about the same axis, so z takes none of it.
        ay = std::atan2(-m20, m00);
        az = 0;
    } else {
        ay = std::atan2(m02, m22);
        az = std::atan2(m10, m11);
    }
    return {WrapDegrees(ax / kRadiansPerDegree), WrapDegrees(ay / kRadiansPerDegree),
            WrapDegrees(az / kRadiansPerDegree)};
}

Vector3 Quaternion::Rotate(Vector3 v) const {
    Vector3 axis{x, y, z};
    Vector3 t = 2.0f * Cross(axis, v);
    return v + w * t + Cross(axis, t);
}

Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
            a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

bool SameRotation(Quaternion a, Quaternion b, float tolerance) {
    float dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    return std::abs(std::abs(dot) - 1.0f) <= tolerance;
}

}  // namespace pawpair::engine
