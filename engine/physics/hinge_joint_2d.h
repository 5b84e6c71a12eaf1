#pragma once

#include "engine/core/component.h"

namespace pawpair::engine {

struct JointMotor2D {
    float motorSpeed = 0;      // degrees per second the motor drives towards
    float maxMotorTorque = 0;  // the most torque it may apply
};

// Pins its object at its own position and lets it turn about its local z axis, like a wheel on an
// axle. With the motor on, each frame the motor applies the torque that brings the turning speed
// to `motor.motorSpeed`, at most `motor.maxMotorTorque`, so a weak motor speeds up (and brakes)
// gradually. Without the motor the object keeps turning at its current speed.
class HingeJoint2D : public Component {
  public:
    bool useMotor = true;
    JointMotor2D motor;
    // Resistance of the body to torque; torque / inertia is the angular acceleration in degrees
    // per second squared.
    float inertia = 1;

    float angularSpeed() const { return angularSpeed_; }  // degrees per second

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class Physics;

    // Turns the body by one frame of `seconds`.
    void Advance(float seconds);

    float angularSpeed_ = 0;
};

}  // namespace pawpair::engine
