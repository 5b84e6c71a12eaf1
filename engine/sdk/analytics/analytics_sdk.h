#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace pawpair::engine {

using EventValue = std::variant<int32_t, std::string>;
using EventParameters = std::map<std::string, EventValue>;

// An event-analytics SDK: named events with parameter maps, buffered until it sends them.
class EventAnalyticsSdk {
  public:
    virtual ~EventAnalyticsSdk() = default;
    virtual void LogEvent(const std::string& name, const EventParameters& parameters) = 0;
    // Sends the buffered events now.
    virtual void Flush() = 0;
};

// The engine's own analytics service: custom events by name, with a parameter map that may be
// empty.
class AnalyticsService {
  public:
    virtual ~AnalyticsService() = default;
    virtual void CustomEvent(const std::string& name, const EventParameters& parameters) = 0;
};

}  // namespace pawpair::engine
