#pragma once

#include <functional>
#include <utility>

namespace pawpair::engine {
class World;
}

namespace pawpair::framework {

// What every RippleButton plays on a click. The framework has no sounds of its own: the game
// installs the player (its audio controller does when it wakes), and until then clicks are silent.
// One per world: world.Service<ClickSound>().
class ClickSound {
  public:
    explicit ClickSound(engine::World& /*world*/) {}

    void Install(std::function<void()> play) { play_ = std::move(play); }
    void Play() const {
        if (play_) {
            play_();
        }
    }

  private:
    std::function<void()> play_;
};

}  // namespace pawpair::framework
