/*
 * Turns each event into one line of JSON text held in memory, and appends the held lines to a file
 * on Flush. Both public event calls go through Buffer and differ only in the service tag they
 * pass. The mutex guards the held lines; Flush keeps it during the file write, so lines reach the
 * file in the order they were buffered.
 */
#include "engine/sdk/analytics/json_lines_analytics.h"

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/data_directory.h"

namespace pawpair::engine {
namespace {

// Wall-clock time, so a clock that is set back can give later lines smaller values.
int64_t NowInMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

std::filesystem::path JsonLinesAnalytics::DefaultPath() {
    return DataDirectory() / "analytics.jsonl";
}

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file) : file_{std::move(file)} {}

JsonLinesAnalytics::~JsonLinesAnalytics() {
    Flush();
}

void JsonLinesAnalytics::LogEvent(const std::string& name, const EventParameters& parameters) {
    Buffer("events", name, parameters);
}

void JsonLinesAnalytics::CustomEvent(const std::string& name, const EventParameters& parameters) {
    Buffer("engine", name, parameters);
}

void JsonLinesAnalytics::Buffer(const char* service, const std::string& name,
                                const EventParameters& parameters) {
    nlohmann::json line{{"time_ms", NowInMilliseconds()},
                        {"service", service},
                        {"event", name},
                        {"parameters", nlohmann::json::object()}};
    for (const auto& [key, value] : parameters) {
        nlohmann::json& slot = line["parameters"][key];
        // Assigns the alternative the variant holds, so an integer stays a JSON number and a
        // string stays a string.
        std::visit([&slot](const auto& v) { slot = v; }, value);
    }
    // Text from the game need not be valid UTF-8; replacing bad bytes keeps dump from throwing.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // The text is built before locking, so threads wait only for the push.
    std::lock_guard lock{mutex_};
    pending_.push_back(std::move(text));
}

void JsonLinesAnalytics::Flush() {
    std::lock_guard lock{mutex_};
    if (pending_.empty()) {
        return;
    }
    // Not checked: if the folder is missing, opening the file fails and is reported below.
    std::error_code folderError;
    if (file_.has_parent_path()) {
        std::filesystem::create_directories(file_.parent_path(), folderError);
    }
    std::ofstream out{file_, std::ios::app};
    for (const std::string& line : pending_) {
        out << line << '\n';
    }
    // Pushes the stream's own buffer out first, so that a late write error is seen by the check.
    out.flush();
    if (!out) {
        Log::Error("JsonLinesAnalytics::Flush : cannot append to " + file_.string() + "; " +
                   std::to_string(pending_.size()) +
                   (pending_.size() == 1 ? " event dropped" : " events dropped"));
    }
    pending_.clear();
}

}  // namespace pawpair::engine
