#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "engine/sdk/analytics/analytics_sdk.h"

namespace pawpair::engine {

// Both analytics services of the desktop and headless builds, written as JSON lines appended to
// one file: {"time_ms":..., "service":"events"|"engine", "event":..., "parameters":{...}}. Lines
// are buffered and written on Flush and when the object is destroyed at quit. Safe to call from
// any thread.
class JsonLinesAnalytics final : public EventAnalyticsSdk, public AnalyticsService {
  public:
    // analytics.jsonl in the game's data directory.
    static std::filesystem::path DefaultPath();

    explicit JsonLinesAnalytics(std::filesystem::path file);
    ~JsonLinesAnalytics() override;
    JsonLinesAnalytics(const JsonLinesAnalytics&) = delete;
    JsonLinesAnalytics& operator=(const JsonLinesAnalytics&) = delete;

    void LogEvent(const std::string& name, const EventParameters& parameters) override;
    void CustomEvent(const std::string& name, const EventParameters& parameters) override;
    // A file that cannot be written is logged as an error and the buffered lines are dropped.
    void Flush() override;

  private:
    void Buffer(const char* service, const std::string& name, const EventParameters& parameters);

    const std::filesystem::path file_;
    std::mutex mutex_;
    std::vector<std::string> pending_;
};

}  // namespace pawpair::engine
