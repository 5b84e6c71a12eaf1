#pragma once

#include <atomic>
#include <cstdint>
#include <utility>

namespace pawpair::engine {

// Counts the changes that may alter a frame's picture: an object's activity, name, layer, place in
// the tree and components, a transform, and whatever renderers and interface graphics draw from
// (their setters, the art, fonts and sorting layers they read). Setters count only a value that
// differs. The frame's draw list is built again only when the count moved since it was built.
// Process-wide, so that a change needs no world to report to: a change in one world makes every
// world build again, which costs a build and never misses a change.
class PictureRevision {
  public:
    static uint64_t Current() { return count_.load(std::memory_order_relaxed); }
    static void Bump() { count_.fetch_add(1, std::memory_order_relaxed); }
    // Sets `field` to `value` and counts a change when they differ.
    template <class T, class U>
    static void Assign(T& field, U&& value) {
        if (!(field == value)) {
            field = std::forward<U>(value);
            Bump();
        }
    }

    // While a debug build checks a kept list by building it again, drawing notes nothing of what
    // it drew (an image's fill), so that the check changes nothing of what the frames that
    // follow do.
    class Rehearsal {
      public:
        Rehearsal() { rehearsing_ = true; }
        ~Rehearsal() { rehearsing_ = false; }
        Rehearsal(const Rehearsal&) = delete;
        Rehearsal& operator=(const Rehearsal&) = delete;
    };
    static bool rehearsing() { return rehearsing_; }

  private:
    static inline std::atomic<uint64_t> count_{0};
    static inline thread_local bool rehearsing_ = false;
};

}  // namespace pawpair::engine
