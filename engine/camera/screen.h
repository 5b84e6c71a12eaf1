#pragma once

namespace pawpair::engine {

class World;

// The size in pixels of what the world is drawn into: the window, or in a headless run a virtual
// screen (portrait 1080 x 1920 unless a test or tool sets another).
class Screen {
  public:
    static constexpr int kDefaultWidth = 1080;
    static constexpr int kDefaultHeight = 1920;

    explicit Screen(World&) {}

    static Screen& Current();

    int width() const { return width_; }
    int height() const { return height_; }
    // Sizes below one pixel are taken as one, so that aspect ratios stay finite.
    void SetSize(int width, int height);

  private:
    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
};

}  // namespace pawpair::engine
