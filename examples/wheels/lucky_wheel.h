#pragma once

#include "engine/core/component.h"

namespace pawpair::examples {

// A wheel that turns by itself when it starts: a random 20 to 29 full turns of 0.2 s each, then
// three slower ones of 0.3 s. It grants nothing and does nothing per frame.
class LuckyWheel final : public engine::Component {
  public:
    static constexpr float kFastTurnSeconds = 0.2f;
    static constexpr float kSlowTurnSeconds = 0.3f;
    static constexpr int kSlowTurns = 3;

  protected:
    void Start() override;
};

}  // namespace pawpair::examples
