#pragma once

#include <functional>
#include <utility>

namespace pawpair::engine {
class World;
}

namespace pawpair {

// How the player learns that progress could not be written to the disk. PrefsStore::Save reports
// every failed save here; the store has logged why. The game installs the telling (a popup above
// this layer), which answers whether the player could be told: once told, the player is not told
// again in this run, and until then every failed save tries anew. One per world:
// world.Service<SaveFailureNotice>().
class SaveFailureNotice {
  public:
    explicit SaveFailureNotice(engine::World& /*world*/) {}

    void Install(std::function<bool()> tell) { tell_ = std::move(tell); }
    void Report() {
        if (!told_ && tell_) {
            told_ = tell_();
        }
    }

  private:
    std::function<bool()> tell_;
    bool told_ = false;
};

}  // namespace pawpair
