#pragma once

#include <cstdint>
#include <optional>

#include "engine/animation/animator.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/rng.h"
#include "engine/nav/navigation.h"
#include "engine/physics/trigger_listener.h"
#include "engine/routine/routine.h"
#include "game/meta/pets/mover.h"

namespace pawpair {

// A walking pet's own will: every 5 to 20 seconds, and whenever its trigger box touches
// something, it picks a random walkable point 1 to 4 units away and walks there, turning towards
// its way, hopping while it walks and striking one of three idle poses when it stands. While the
// player holds it (`moving`) it does none of that. Its draws come from the world's cosmetic
// stream: a pet's wandering never changes what the player is dealt or wins.
class EnemyMover final : public Mover, public engine::TriggerListener {
  public:
    // The "animation" values of the poses.
    static constexpr int32_t kIdle = 0;
    static constexpr int32_t kWalk = 2;
    static constexpr int32_t kCheer = 3;
    static constexpr int32_t kIdleTwo = 4;
    static constexpr int32_t kIdleThree = 5;
    // The three idle poses, one drawn at a time (by `animationRandom` here, by the shop's cards).
    static constexpr int32_t kIdlePoses[] = {kIdle, kIdleTwo, kIdleThree};
    static constexpr const char* kAnimation = "animation";
    // Random points tried for one new destination; when none is far enough on the ground the pet
    // keeps walking to the one it had.
    static constexpr int kDestinationAttempts = 30;
    // How far from a sampled point the walkable ground is looked for, in world units.
    static constexpr float kGroundSearch = 1;
    // A destination must lie at least this fraction of the drawn radius away.
    static constexpr float kFarEnough = 0.8f;
    // No turning within this distance of the walk's end, in world units.
    static constexpr float kTurnStopDistance = 0.1f;

    float patrolDistanceMin = 1;
    float patrolDistanceMax = 4;
    // Fraction of the remaining turn made each frame.
    float rotationSpeed = 0.1f;
    float changedAnimationTimeMin = 5;
    float changedAnimationTimeMax = 20;
    engine::WeakRef<engine::Animator> animator;
    // The last destination found on the ground.
    std::optional<engine::NavMeshHit> navHit;
    // Held by the player.
    bool moving = false;
    // The idle pose chosen with the last destination: 0, 1 or 2 for poses 0, 4 and 5.
    int32_t animationRandom = 0;

    // A new destination at once, unless held; keeps the old one when the search finds none.
    void SetRandomMove();
    void Rotation();
    void OnUpdate() override { Rotation(); }
    void OnTouchDown();
    // Let go: pose 3, and the pet lands on the ground below where it was dropped.
    void OnTouchUp();

    void OnTriggerEnter(engine::Collider& other) override;

    // The point `radius` from `origin` in a direction drawn from `random` perpendicular to
    // `normal`, or none when the direction drawn is parallel to the normal.
    static std::optional<engine::Vector3> RandomPointOnCircle(engine::Vector3 origin, float radius,
                                                              engine::Vector3 normal,
                                                              engine::Rng& random);

  protected:
    void Awake() override;
    void Start() override;
    void Update() override;

  private:
    engine::Rng& Random() const;
    engine::Routine Wander();
    void SetAnimation(int32_t value);
};

}  // namespace pawpair
