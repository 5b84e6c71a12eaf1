/*
 * Sends log messages to the engine's log at one of three levels. The overloads with an origin join
 * it to the reason through the local Write, while those with a single message pass it on
 * unchanged.
 */
#include "game/common/report.h"

#include <string>

#include "engine/core/log.h"

namespace pawpair {
namespace {

void Write(engine::LogLevel level, std::string_view origin, std::string_view why) {
    std::string line;
    // The 3 is the length of " : ", so the line is built in a single reservation.
    line.reserve(origin.size() + 3 + why.size());
    line.append(origin).append(" : ").append(why);
    engine::Log::Write(level, line);
}

}  // namespace

void Report::Info(std::string_view origin, std::string_view why) {
    Write(engine::LogLevel::Information, origin, why);
}

void Report::Warning(std::string_view origin, std::string_view why) {
    Write(engine::LogLevel::Warning, origin, why);
}

void Report::Error(std::string_view origin, std::string_view why) {
    Write(engine::LogLevel::Error, origin, why);
}

void Report::Info(std::string_view message) {
    engine::Log::Write(engine::LogLevel::Information, message);
}

void Report::Warning(std::string_view message) {
    engine::Log::Write(engine::LogLevel::Warning, message);
}

void Report::Error(std::string_view message) {
    engine::Log::Write(engine::LogLevel::Error, message);
}

}  // namespace pawpair
