#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace pawpair::engine {

enum class LogLevel { Information, Warning, Error };

std::string_view ToString(LogLevel level);

// The engine's log. Lines go to standard error unless a sink is installed; the game never stops on
// a logged failure.
class Log {
  public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // Replaces the sink and returns the previous one; an empty sink restores standard error.
    static Sink SetSink(Sink sink);
};

struct LogLine {
    LogLevel level;
    std::string message;
    bool operator==(const LogLine&) const = default;
};

// Collects every line written while it lives, for tests that assert what was logged.
class ScopedLogCapture {
  public:
    ScopedLogCapture();
    ~ScopedLogCapture();
    ScopedLogCapture(const ScopedLogCapture&) = delete;
    ScopedLogCapture& operator=(const ScopedLogCapture&) = delete;

    const std::vector<LogLine>& Lines() const { return lines_; }
    bool Contains(LogLevel level, std::string_view message) const;

  private:
    std::vector<LogLine> lines_;
    Log::Sink previous_;
};

}  // namespace pawpair::engine
