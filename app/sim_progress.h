#pragma once

#include <chrono>
#include <cstddef>
#include <ostream>

namespace pawpair::app {

// A progress bar of the runs done on one line of a terminal, redrawn at most ten times a second;
// nothing when `shown` is false (the error stream is not a terminal).
class ProgressBar {
  public:
    ProgressBar(std::ostream& out, size_t total, bool shown);

    void Advance();
    // Wipes the line, so that a message can be written on it; the next Advance draws it again.
    void Clear();
    // The bar at its end, and a new line.
    void Finish();

  private:
    void Draw();

    std::ostream& out_;
    size_t total_;
    size_t done_ = 0;
    bool shown_;
    bool drawn_ = false;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point lastDrawn_;
};

}  // namespace pawpair::app
