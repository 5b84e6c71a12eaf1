#pragma once

#include <cmath>

namespace pawpair::engine {

struct Vector2 {
    float x = 0;
    float y = 0;

    friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vector2, Vector2) = default;
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }

    float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    Vector3 Normalized() const;

    friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend Vector3 operator*(float s, Vector3 a) { return a * s; }
    friend Vector3& operator+=(Vector3& a, Vector3 b) { return a = a + b; }
    friend bool operator==(Vector3, Vector3) = default;
};

// Component-wise product, as scales combine.
inline Vector3 Scale(Vector3 a, Vector3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
inline float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vector3 Cross(Vector3 a, Vector3 b);
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}
// True when every component differs by at most `tolerance`.
bool Near(Vector3 a, Vector3 b, float tolerance = 1e-4f);

// A rotation. Euler angles are in degrees and apply about z first, then x, then y, so that a
// rotation about z alone (the view axis of the game's cameras) reads back as (0, 0, angle).
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }
    static Quaternion Euler(Vector3 degrees);
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // The rotation that turns +z to `forward` and +y as close to `up` as it can go. A zero
    // `forward` gives the identity; when `forward` is parallel to `up` (or `up` is zero) it is the
    // shortest turn from +z to `forward`.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    // Normalised linear interpolation, taking the short way round; `t` is clamped to [0, 1].
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);

    // Angles in [0, 360).
    Vector3 EulerAngles() const;
    Quaternion Inverse() const { return {-x, -y, -z, w}; }
    Vector3 Rotate(Vector3 v) const;

    friend Quaternion operator*(Quaternion a, Quaternion b);
    friend bool operator==(Quaternion, Quaternion) = default;
};

// True when both rotate every vector alike (q and -q are the same rotation).
bool SameRotation(Quaternion a, Quaternion b, float tolerance = 1e-4f);

}  // namespace pawpair::engine
