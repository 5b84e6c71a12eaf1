/*
 * Brakes a hinge motor in random steps and turns the angle where the disc stops into a cell
 * number. Start copies the motor and launches Brake, which lowers the copy's speed and writes it
 * back after every step.
 */
#include "examples/wheels/lucky_draw.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/core/random_streams.h"
#include "engine/core/transform.h"
#include "engine/routine/routines.h"

namespace pawpair::examples {

void LuckyDraw::Start() {
    engine::HingeJoint2D* hinge = joint.Get();
    if (hinge == nullptr) {
        engine::Log::Error("LuckyDraw::Start : no joint to brake");
        return;
    }
    motor = hinge->motor;
    engine::Routines::Start(*this, Brake());
}

engine::Routine LuckyDraw::Brake() {
    co_await engine::WaitSeconds(kBrakeDelay);
    while (motor.motorSpeed > 0) {
        co_await engine::WaitSeconds(kBrakeStep);
        const int32_t most = motor.motorSpeed > kFastSpeed ? 99 : 3;
        // The upper bound is exclusive, hence the + 1. With reduceSpeed 5, a step takes off 5 to
        // 495 while fast, then 5 to 15.
        const int32_t drawn = engine::RandomStreams::Of(*this).cosmetic().Range(1, most + 1);
        motor.motorSpeed -= static_cast<float>(reduceSpeed * drawn);
        if (motor.motorSpeed <= 0) {
            motor.motorSpeed = 0;
            // Brings negative angles into 0 to 360: -30 becomes 330, which is cell 330 / 60 + 1 =
            // 6.
            const float z =
                std::fmod(std::fmod(transform().localEulerAngles().z, 360.0f) + 360.0f, 360.0f);
            engine::Log::Info("LuckyDraw : stopped at " + std::to_string(z) + " degrees");
            drawedCell = static_cast<int32_t>(z / kCellDegrees) + 1;
        }
        if (engine::HingeJoint2D* hinge = joint.Get()) {
            hinge->motor = motor;
        }
    }
}

}  // namespace pawpair::examples
