/*
 * Hands the game's events to one of two services of the current world and keeps their failures
 * away from the caller. Each logging method gives Guarded a pointer to a service getter, a pointer
 * to that service's failure flag and a lambda with the real call. Guarded looks up the world and
 * the service afresh on every report, so nothing is cached from one world to the next. The flags
 * belong to the world too, which is why a new world logs its first failure again.
 */
#include "game/services/analytics.h"

#include <exception>
#include <string>

#include "engine/core/world.h"
#include "engine/platform/platform.h"
#include "engine/services/run_services.h"
#include "game/common/game_services.h"
#include "game/common/report.h"

namespace pawpair {
namespace {

// Which services of a world have already had a failure logged.
struct ReportFailures {
    explicit ReportFailures(engine::World&) {}
    bool eventAnalytics = false;
    bool analytics = false;
};

void WarnOnce(engine::World& world, bool ReportFailures::*logged, std::string_view origin,
              const char* service, const std::string& error) {
    // A reference into the world's own flags, so setting it below is what silences the next
    // failure. Each service has its own flag: one failing does not hide the first failure of the
    // other.
    bool& already = world.Service<ReportFailures>().*logged;
    if (already) {
        return;
    }
    already = true;
    Report::Warning(origin, std::string{service} + " failed (" + error +
                                "); its reports are dropped, later failures unlogged");
}

// Runs `report` on the current world's service in `slot`, if there is one; whatever it throws is
// dropped.
template <class Service, class Call>
void Guarded(Service* (engine::RunServices::*slot)() const, bool ReportFailures::*logged,
             std::string_view origin, const char* what, Call report) {
    engine::World* world = engine::World::TryCurrent();
    if (world == nullptr) {
        return;
    }
    Service* service = (GameServices::Of(*world).*slot)();
    if (service == nullptr) {
        return;
    }
    try {
        report(*service);
    } catch (const std::exception& error) {
        WarnOnce(*world, logged, origin, what, error.what());
    } catch (...) {
        // Something thrown that is not a std::exception has no text to log, but it shares the flag
        // with the branch above.
        WarnOnce(*world, logged, origin, what, "an unknown error");
    }
}

}  // namespace

void Analytics::LogEvent(const std::string& message, const engine::EventParameters& eventdata,
                         Send send) {
    Guarded(&engine::RunServices::eventAnalytics, &ReportFailures::eventAnalytics,
            "Analytics::LogEvent", "the event-analytics SDK", [&](engine::EventAnalyticsSdk& sdk) {
                sdk.LogEvent(message, eventdata);
                // An exception from LogEvent leaves the lambda before this point, so an event that
                // failed is not followed by a flush.
                if (send == Send::Now) {
                    sdk.Flush();
                }
            });
}

void Analytics::LogEvent(const std::string& name) {
    Guarded(&engine::RunServices::analytics, &ReportFailures::analytics, "Analytics::LogEvent",
            "the engine's analytics service",
            [&](engine::AnalyticsService& service) { service.CustomEvent(name, {}); });
}

void Analytics::LogEventString(const std::string& name, const std::string& parameterName,
                               const std::string& data) {
    Guarded(&engine::RunServices::analytics, &ReportFailures::analytics,
            "Analytics::LogEventString", "the engine's analytics service",
            [&](engine::AnalyticsService& service) {
                service.CustomEvent(name, {{parameterName, data}});
            });
}

int32_t Analytics::Connection() {
    const engine::RunServices* services = GameServices::Current();
    // Each pointer is checked before the next is followed, so a missing link ends as 0, which
    // callers cannot tell from a platform without a network.
    const engine::Platform* platform = services != nullptr ? services->platform() : nullptr;
    return platform != nullptr && platform->IsNetworkReachable() ? 1 : 0;
}

}  // namespace pawpair
