#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

namespace pawpair::engine {
class World;
}

namespace pawpair::app {

// What is alive in a world.
struct LiveCounts {
    size_t objects = 0;    // game objects and components, in the process
    size_t routines = 0;   // the world's running routines
    size_t listeners = 0;  // of the game's events and of the screen's size
    friend bool operator==(const LiveCounts&, const LiveCounts&) = default;
    // "N objects, R routines, L listeners"
    std::string ToString() const;
};

LiveCounts CountLive(engine::World& world);

// Checks what every scene switch leaves alive, counted once the new scene is in and before it
// runs anything: no more than at the first switch between the same two scenes, or a scene gone
// has left something behind.
class LeakWatch {
  public:
    using Switch = std::pair<std::string, std::string>;  // from, to

    // False, keeping a message that says what grew, when `counts` hold more of anything than the
    // baseline of the switch; the first of each switch sets it. Fewer is no leak: the first game
    // screen of a run carries its start-up cover, which later ones do not.
    bool Check(const Switch& change, const LiveCounts& counts);
    const std::string& failure() const { return failure_; }
    const std::map<Switch, LiveCounts>& baselines() const { return baselines_; }
    uint64_t checks() const { return checks_; }

  private:
    std::map<Switch, LiveCounts> baselines_;
    std::string failure_;
    uint64_t checks_ = 0;
};

// The most memory the process has held resident so far, in bytes.
uint64_t PeakResidentBytes();

}  // namespace pawpair::app
