/*
 * Turns an object about its local z axis with a torque-limited motor, for as long as its own
 * world's Physics knows the joint.
 */
#include "engine/physics/hinge_joint_2d.h"

#include <algorithm>

#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"

namespace pawpair::engine {

void HingeJoint2D::OnEnable() {
    WorldOf(*this).Service<Physics>().Register(*this);
}

void HingeJoint2D::OnDisable() {
    WorldOf(*this).Service<Physics>().Unregister(*this);
}

void HingeJoint2D::Advance(float seconds) {
    // A paused frame lasts zero seconds, which the torque below would divide by.
    if (seconds <= 0) {
        return;
    }
    if (useMotor && inertia > 0) {
        float needed = (motor.motorSpeed - angularSpeed_) * inertia / seconds;
        // A negative maximum becomes zero, because std::clamp needs its low bound at or below its
        // high one.
        float limit = std::max(motor.maxMotorTorque, 0.0f);
        angularSpeed_ += std::clamp(needed, -limit, limit) / inertia * seconds;
    }
    Transform& body = transform();
    body.SetLocalRotation(body.localRotation() *
                          Quaternion::AngleAxis(angularSpeed_ * seconds, {0, 0, 1}));
}

}  // namespace pawpair::engine
