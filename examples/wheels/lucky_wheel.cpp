/*
 * Spins a wheel with two tweens, the slow one created only when the fast one completes, so they
 * never turn the disc together.
 */
#include "examples/wheels/lucky_wheel.h"

#include "engine/core/random_streams.h"
#include "engine/core/transform.h"
#include "engine/tween/tweens.h"

namespace pawpair::examples {

void LuckyWheel::Start() {
    // The upper bound is exclusive: 20 to 29 turns, so the fast part lasts 4 to 5.8 s.
    const int turns = engine::RandomStreams::Of(*this).cosmetic().Range(20, 30);
    engine::Transform& disc = transform();
    engine::Tweens::LocalRotate(disc, {0, 0, 360}, kFastTurnSeconds, engine::RotateMode::Beyond360)
        .SetLoops(turns, engine::LoopType::Restart)
        .OnComplete([&disc] {
            // A full turn reads back as 0 degrees; start the next one from there.
            disc.SetLocalEulerAngles({0, 0, 0});
            engine::Tweens::LocalRotate(disc, {0, 0, 360}, kSlowTurnSeconds,
                                        engine::RotateMode::Beyond360)
                .SetLoops(kSlowTurns, engine::LoopType::Restart);
        });
}

}  // namespace pawpair::examples
