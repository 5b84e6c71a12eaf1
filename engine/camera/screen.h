#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace pawpair::engine {

class World;

// The size in pixels of what the world is drawn into: the window, or in a headless run a virtual
// screen (portrait 1080 x 1920 unless a test or tool sets another).
class Screen {
  public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;
    // Called with the new width and height after the size changed.
    using SizeListener = std::function<void(int, int)>;

    explicit Screen(World&) {}

    static Screen& Current();

    int width() const { return width_; }
    int height() const { return height_; }
    // Sizes below one pixel are taken as one, so that aspect ratios stay finite. A size that
    // differs from the current one is announced to the size listeners, in the order they were
    // added.
    void SetSize(int width, int height);

    // Hears every later change of size until the returned registration is dropped; a listener
    // dropped while the change is announced is not called for it.
    [[nodiscard]] std::shared_ptr<void> ListenToSize(SizeListener listener);
    // The registrations not yet dropped.
    size_t listenerCount();

  private:
    void DropExpired();

    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
    std::vector<std::weak_ptr<SizeListener>> listeners_;
};

}  // namespace pawpair::engine
