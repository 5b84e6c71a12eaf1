/*
 * Draws a one-line progress bar by returning to the start of the line and writing over it. Advance
 * counts every run but draws only when enough time has passed, while Finish draws regardless, so
 * the last state is shown. The drawn_ flag records whether a bar is on the line, which lets Clear
 * do nothing when there is none.
 */
#include "app/sim_progress.h"

#include <string>

namespace pawpair::app {
namespace {

constexpr size_t kWidth = 40;  // characters of the bar
constexpr auto kRedrawEvery = std::chrono::milliseconds{100};

}  // namespace

ProgressBar::ProgressBar(std::ostream& out, size_t total, bool shown)
    : out_{out},
      total_{total},
      shown_{shown},
      start_{std::chrono::steady_clock::now()},
      lastDrawn_{start_} {}

void ProgressBar::Advance() {
    ++done_;
    // The first call draws at once, as does the first after Clear, because drawn_ is false then.
    if (shown_ && (!drawn_ || std::chrono::steady_clock::now() - lastDrawn_ >= kRedrawEvery)) {
        Draw();
    }
}

void ProgressBar::Draw() {
    lastDrawn_ = std::chrono::steady_clock::now();
    const double seconds = std::chrono::duration<double>(lastDrawn_ - start_).count();
    // Multiplies before dividing, as these are whole numbers: 10 of 25 runs fill 10 * 40 / 25 = 16
    // characters. No runs at all count as a full bar, which avoids dividing by zero. `done_` must
    // not pass `total_`, or kWidth - filled would wrap around.
    const size_t filled = total_ == 0 ? kWidth : done_ * kWidth / total_;
    const std::string rate =
        seconds > 0 ? std::to_string(static_cast<long>(static_cast<double>(done_) / seconds))
                    : std::string{"-"};
    out_ << "\r[" << std::string(filled, '#') << std::string(kWidth - filled, '.') << "] " << done_
         << "/" << total_ << " runs, " << rate << " a second" << std::flush;
    drawn_ = true;
}

void ProgressBar::Clear() {
    if (drawn_) {
        out_ << "\r\x1b[K" << std::flush;
        drawn_ = false;
    }
}

void ProgressBar::Finish() {
    if (shown_) {
        Draw();
        out_ << "\n" << std::flush;
        drawn_ = false;
    }
}

}  // namespace pawpair::app
