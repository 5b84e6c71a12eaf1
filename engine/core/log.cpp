/*
 * Sends each log line to the installed sink, or to standard error when there is none. Writing and
 * replacing the sink take the same mutex, so a sink is not swapped out while it runs.
 * ScopedLogCapture builds on SetSink to collect lines until it is destroyed.
 */
#include "engine/core/log.h"

#include <algorithm>
#include <iostream>
#include <mutex>
#include <utility>

namespace pawpair::engine {
namespace {

// Lines may come from worker threads (ad and analytics stand-ins), so the sink is guarded.
std::mutex& SinkMutex() {
    static std::mutex mutex;
    return mutex;
}

Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

}  // namespace

std::string_view ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Information:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::Info(std::string_view message) {
    Write(LogLevel::Information, message);
}
void Log::Warning(std::string_view message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(std::string_view message) {
    Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, std::string_view message) {
    std::lock_guard lock{SinkMutex()};
    if (const Sink& sink = CurrentSink()) {
        // The sink runs with the mutex held, so it must not log or call SetSink itself: one thread
        // cannot lock a std::mutex twice.
        sink(level, message);
        return;
    }
    std::cerr << '[' << ToString(level) << "] " << message << '\n';
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock{SinkMutex()};
    return std::exchange(CurrentSink(), std::move(sink));
}

// lines_ is declared before previous_, so the list exists before the sink that fills it is
// installed.
ScopedLogCapture::ScopedLogCapture()
    : previous_{Log::SetSink([this](LogLevel level, std::string_view message) {
          lines_.push_back({level, std::string{message}});
      })} {}

ScopedLogCapture::~ScopedLogCapture() {
    // Nested captures must end in reverse order, or this would reinstall the sink of one already
    // gone.
    Log::SetSink(std::move(previous_));
}

bool ScopedLogCapture::Contains(LogLevel level, std::string_view message) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& line) {
        return line.level == level && line.message == message;
    });
}

}  // namespace pawpair::engine
