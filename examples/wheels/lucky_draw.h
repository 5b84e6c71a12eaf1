#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/physics/hinge_joint_2d.h"
#include "engine/routine/routine.h"

namespace pawpair::examples {

// A wheel turned by a hinge joint's motor that brakes by itself: two seconds after its start the
// motor's speed drops every hundredth of a second by `reduceSpeed` times a random 1 to 99 while
// above 1000 degrees a second, then by 1 to 3, until it stops; the disc's angle then names one of
// six 60-degree cells, `drawedCell` (1 to 6). It grants nothing.
class LuckyDraw final : public engine::Component {
  public:
    static constexpr float kBrakeDelay = 2;
    static constexpr float kBrakeStep = 0.01f;
    static constexpr float kFastSpeed = 1000;
    static constexpr float kCellDegrees = 60;

    engine::WeakRef<engine::HingeJoint2D> joint;
    int32_t reduceSpeed = 5;
    // The joint's motor as the braking leaves it.
    engine::JointMotor2D motor;
    // 0 until the wheel has stopped.
    int32_t drawedCell = 0;

  protected:
    void Start() override;

  private:
    engine::Routine Brake();
};

}  // namespace pawpair::examples
