/*
 * Lets a pet wander over the navigation mesh and picks the animation that fits. Wander asks for a
 * new destination at random intervals, the agent does the walking, and Update reads the agent's
 * velocity to choose between walking and an idle pose. A touch raises the moving flag, which holds
 * off new destinations and Update's animations until the touch ends.
 */
#include "game/meta/pets/enemy_mover.h"

#include "engine/core/game_object.h"
#include "engine/core/random_streams.h"
#include "engine/physics/physics.h"
#include "engine/routine/routines.h"

namespace pawpair {

using engine::Vector3;

void EnemyMover::Awake() {
    Mover::Awake();
    if (auto* found = GetComponent<engine::Animator>()) {
        animator = *found;
    }
}

void EnemyMover::Start() {
    engine::Routines::Start(*this, Wander());
}

engine::Rng& EnemyMover::Random() const {
    return engine::RandomStreams::Of(*this).cosmetic();
}

engine::Routine EnemyMover::Wander() {
    while (true) {
        // Drawn afresh each round, so the intervals vary. The loop keeps running during a touch;
        // its moves are simply refused.
        const float wait = Random().Range(changedAnimationTimeMin, changedAnimationTimeMax);
        SetRandomMove();
        co_await engine::WaitSeconds(wait);
    }
}

std::optional<Vector3> EnemyMover::RandomPointOnCircle(Vector3 origin, float radius, Vector3 normal,
                                                       engine::Rng& random) {
    // A cross product is perpendicular to the normal, so the point lies in the circle's plane.
    // With normal (0, 1, 0) and sample (0.5, 0.2, 0) it is (0, 0, 0.5), and radius 2 gives origin
    // + (0, 0, 2). A sample parallel to the normal gives zero, which has no direction.
    const Vector3 across = engine::Cross(random.InsideUnitSphere(), normal);
    if (across == Vector3::Zero()) {
        return std::nullopt;
    }
    return origin + across.Normalized() * radius;
}

void EnemyMover::SetRandomMove() {
    if (moving) {
        return;
    }
    engine::Rng& random = Random();
    // Chosen once per move, so the idle pose does not flicker between frames.
    animationRandom = random.Range(0, 3);
    const float radius = random.Range(patrolDistanceMin, patrolDistanceMax);
    const Vector3 position = transform().position();
    const Vector3 up = transform().rotation().Rotate(Vector3::Up());
    for (int attempt = 0; attempt < kDestinationAttempts; ++attempt) {
        const std::optional<Vector3> point = RandomPointOnCircle(position, radius, up, random);
        if (!point) {
            continue;
        }
        const std::optional<engine::NavMeshHit> hit =
            engine::Navigation::Current().NearestPoint(*point, kGroundSearch);
        // Near an edge the mesh may pull the point back towards the pet; such a hit is rejected
        // and another direction tried. If every attempt fails, the old destination stands.
        if (hit && (hit->position - position).Magnitude() >= kFarEnough * radius) {
            navHit = hit;
            if (engine::NavMeshAgent* walker = agent.Get()) {
                walker->SetDestination(hit->position);
            }
            return;
        }
    }
}

void EnemyMover::Rotation() {
    engine::NavMeshAgent* walker = agent.Get();
    if (walker == nullptr || !walker->enabled() || walker->isStopped ||
        walker->remainingDistance() < kTurnStopDistance) {
        return;
    }
    const Vector3 ahead = walker->steeringTarget() - transform().position();
    // Height is dropped so that the pet turns without tilting.
    const Vector3 flat{ahead.x, 0, ahead.z};
    if (flat == Vector3::Zero()) {
        return;
    }
    transform().SetRotation(engine::Quaternion::Lerp(
        transform().rotation(), engine::Quaternion::LookRotation(flat), rotationSpeed));
}

void EnemyMover::Update() {
    if (moving) {
        return;
    }
    OnUpdate();
    const engine::NavMeshAgent* walker = agent.Get();
    if (walker != nullptr && walker->velocity() != Vector3::Zero()) {
        SetAnimation(kWalk);
        return;
    }
    // An index outside the three poses falls back to the first.
    SetAnimation(kIdlePoses[animationRandom >= 0 && animationRandom < 3 ? animationRandom : 0]);
}

void EnemyMover::OnTouchDown() {
    moving = true;
    SetAnimation(kIdle);
}

void EnemyMover::OnTouchUp() {
    moving = false;
    SetAnimation(kCheer);
    // Held 0.5 up, the pet would hang there until its next destination: it lands on the ground
    // under the drop, where its agent takes it up again.
    const Vector3 position = transform().position();
    // With no ground found, the pet stays where it was dropped.
    if (const auto ground =
            engine::Navigation::Current().NearestPoint(position, engine::kUnlimitedDistance)) {
        transform().SetPosition(ground->position);
    }
}

void EnemyMover::OnTriggerEnter(engine::Collider& /*other*/) {
    SetRandomMove();
}

void EnemyMover::SetAnimation(int32_t value) {
    if (engine::Animator* controller = animator.Get()) {
        controller->SetInteger(kAnimation, value);
    }
}

}  // namespace pawpair
