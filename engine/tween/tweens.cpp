/*
 * Turns each kind of tween into a function that writes the value at an eased progress and hands it
 * to the TweenRunner of a world. The start value is read when the tween is made, and the function
 * keeps it together with the end value or the turn. Tweens of a transform run in the world that
 * holds it and are registered under its game object, which is how Kill finds them and how they end
 * with it. Free tweens made by To have no target and run in the current world.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/random_streams.h"
#include "engine/tween/tween_runner.h"

namespace pawpair::engine {
namespace {

// The target's own world, which need not be the current one.
TweenRunner& RunnerOf(const Object& target) {
    return WorldOf(target).Service<TweenRunner>();
}

// The result lies in (-180, 180]: from 340 to 20, fmod gives -320 and adding 360 makes it 40. An
// exact half turn comes out as +180 whichever way it was asked for.
float ShortestTurn(float from, float to) {
    float turn = std::fmod(to - from, 360.0f);
    if (turn > 180.0f) {
        turn -= 360.0f;
    } else if (turn <= -180.0f) {
        turn += 360.0f;
    }
    return turn;
}

// Draws again while the vector is 0.1 long or shorter, since dividing by a length near zero would
// blow up rounding errors. The number of draws therefore varies with the stream.
Vector3 RandomDirection(Rng& random) {
    for (;;) {
        const Vector3 candidate = random.InsideUnitSphere();
        const float length = candidate.Magnitude();
        if (length > 0.1f) {
            return candidate * (1.0f / length);
        }
    }
}

// Offsets from the rest scale at the ends of the shake's segments: it starts and ends at rest,
// and each shake swings back the way it came, turned by up to `randomness` degrees.
std::vector<Vector3> ShakePath(float duration, Vector3 strength, int vibrato, float randomness,
                               bool fadeOut, Rng& random) {
    // At least two, so that one offset lies between the two ends at rest, even for a very short
    // shake or a `vibrato` of 0.
    int segments =
        std::max(2, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
    // One more offset than segments. The loop below leaves the first and the last at zero, which
    // is what makes the shake start and end at rest.
    std::vector<Vector3> offsets(static_cast<size_t>(segments) + 1, Vector3::Zero());
    float spread = std::clamp(randomness, 0.0f, 180.0f);
    Vector3 direction = RandomDirection(random);
    for (int i = 1; i < segments; ++i) {
        // With five segments the offsets fade through 0.8, 0.6, 0.4 and 0.2.
        float amplitude =
            fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(segments) : 1.0f;
        // `direction` has length 1, so no axis goes further from rest than its strength.
        offsets[static_cast<size_t>(i)] = Scale(strength, direction) * amplitude;
        // Drawn one after the other: the order of a call's arguments is the compiler's, and a
        // seed must shake alike whichever compiled it.
        const float angle = random.Range(-spread, spread);
        const Vector3 axis = RandomDirection(random);
        Quaternion stray = Quaternion::AngleAxis(angle, axis);
        direction = stray.Rotate(-direction);
    }
    return offsets;
}

// Needs at least two offsets; ShakePath gives three or more. With three, progress 0.75 scales to
// 1.5: halfway along segment 1.
Vector3 AlongPath(const std::vector<Vector3>& offsets, float progress) {
    float scaled = std::clamp(progress, 0.0f, 1.0f) * static_cast<float>(offsets.size() - 1);
    // At progress 1 `scaled` equals the last index, where no segment starts; the bound keeps the
    // last segment and lets its fraction reach 1.
    size_t segment = std::min(static_cast<size_t>(scaled), offsets.size() - 2);
    return Lerp(offsets[segment], offsets[segment + 1], scaled - static_cast<float>(segment));
}

}  // namespace

// `target` may be null, for a tween that is tied to no object.
Tween Tweens::Make(World& world, const Object* target, std::function<void(float)> apply,
                   float duration, Ease ease) {
    return world.Service<TweenRunner>().Add(target, std::move(apply), duration, ease);
}

Tween Tweens::LocalMove(Transform& target, Vector3 to, float duration) {
    Vector3 from = target.localPosition();
    // The function outlives this call, so it holds a pointer. Registering the game object as
    // target ends the tween once that object is destroyed, before the pointer could be used again.
    Transform* moved = &target;
    return Make(
        WorldOf(target.gameObject()), &target.gameObject(),
        [moved, from, to](float eased) { moved->SetLocalPosition(Lerp(from, to, eased)); },
        duration);
}

Tween Tweens::MoveAxis(Transform& target, float Vector3::*axis, float to, float duration) {
    float from = target.localPosition().*axis;
    Transform* moved = &target;
    return Make(
        WorldOf(target.gameObject()), &target.gameObject(),
        [moved, axis, from, to](float eased) {
            // Read anew at each step and changed on one axis only, so other code, or a tween on
            // another axis, can move the object at the same time.
            Vector3 position = moved->localPosition();
            position.*axis = Lerp(from, to, eased);
            moved->SetLocalPosition(position);
        },
        duration);
}

Tween Tweens::LocalMoveX(Transform& target, float to, float duration) {
    return MoveAxis(target, &Vector3::x, to, duration);
}

Tween Tweens::LocalMoveY(Transform& target, float to, float duration) {
    return MoveAxis(target, &Vector3::y, to, duration);
}

Tween Tweens::LocalMoveZ(Transform& target, float to, float duration) {
    return MoveAxis(target, &Vector3::z, to, duration);
}

Tween Tweens::Scale(Transform& target, Vector3 to, float duration) {
    Vector3 from = target.localScale();
    Transform* scaled = &target;
    return Make(
        WorldOf(target.gameObject()), &target.gameObject(),
        [scaled, from, to](float eased) { scaled->SetLocalScale(Lerp(from, to, eased)); },
        duration);
}

Tween Tweens::Scale(Transform& target, float to, float duration) {
    return Scale(target, Vector3{to, to, to}, duration);
}

Tween Tweens::ShakeScale(Transform& target, float duration, Vector3 strength, int vibrato,
                         float randomness, bool fadeOut) {
    // The offsets are added to this scale and end at zero, so the shake comes back to the scale it
    // found here.
    Vector3 rest = target.localScale();
    Transform* shaken = &target;
    World& world = WorldOf(target.gameObject());
    // The whole path is drawn now, so running the tween takes no random numbers and the frame rate
    // can't change the shake.
    std::vector<Vector3> path = ShakePath(duration, strength, vibrato, randomness, fadeOut,
                                          world.Service<RandomStreams>().cosmetic());
    return Make(
        world, &target.gameObject(),
        [shaken, rest, path = std::move(path)](float eased) {
            shaken->SetLocalScale(rest + AlongPath(path, eased));
        },
        duration, Ease::Linear);
}

Tween Tweens::LocalRotate(Transform& target, Vector3 eulerTo, float duration, RotateMode mode) {
    Vector3 from = target.localEulerAngles();
    // The plain difference keeps full turns: from 0 to 360 it is 360, where the shortest turn is
    // 0.
    Vector3 turn = eulerTo - from;
    if (mode == RotateMode::Shortest) {
        turn = {ShortestTurn(from.x, eulerTo.x), ShortestTurn(from.y, eulerTo.y),
                ShortestTurn(from.z, eulerTo.z)};
    }
    Transform* turned = &target;
    // Adds a share of the turn to the start, so the angle may run past 360: from 340 by 40 it ends
    // at 380, the same rotation as 20.
    return Make(
        WorldOf(target.gameObject()), &target.gameObject(),
        [turned, from, turn](float eased) { turned->SetLocalEulerAngles(from + turn * eased); },
        duration);
}

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float to,
                 float duration) {
    // The getter is called once, here, and is not kept; later changes to the value do not move the
    // start.
    float from = getter();
    return Make(
        World::Current(), nullptr,
        [setter = std::move(setter), from, to](float eased) { setter(Lerp(from, to, eased)); },
        duration);
}

int Tweens::Kill(const Object& target, bool complete) {
    return RunnerOf(target).Kill(target, complete);
}

// The transform tweens above are registered under the game object, so it is the one to look for.
int Tweens::Kill(const Transform& target, bool complete) {
    return RunnerOf(target.gameObject()).Kill(target.gameObject(), complete);
}

// Counts the current world's tweens only, while Kill goes to the world of its target.
size_t Tweens::activeCount() {
    return World::Current().Service<TweenRunner>().activeCount();
}

}  // namespace pawpair::engine
