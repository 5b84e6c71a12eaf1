/*
 * Reads the configuration through BaseUtils, takes the language name out of it and looks that name
 * up in a fixed table; a number comes back when all three steps succeed, and a failing step logs
 * its own line first.
 */
#include "game/framework/resources/app_version.h"

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "game/common/report.h"
#include "game/framework/resources/base_utils.h"

namespace pawpair::framework {
namespace {

constexpr const char* kConfigPath = "Config/config";

const std::map<std::string, int32_t, std::less<>>& Versions() {
    static const std::map<std::string, int32_t, std::less<>> versions{{"en", 20160406}};
    return versions;
}

}  // namespace

std::optional<int32_t> AppVersion::GetVersion() {
    const nlohmann::json* config = BaseUtils::LoadJSONResource(kConfigPath);
    if (config == nullptr) {
        Report::Error("AppVersion::GetVersion", std::string{"cannot read "} + kConfigPath);
        return std::nullopt;
    }
    // A top-level array or bare value counts as naming no language. Both branches give an iterator
    // of the same const document, and the end test below comes before the dereference.
    const auto language = config->is_object() ? config->find("lang") : config->end();
    if (language == config->end() || !language->is_string()) {
        Report::Error("AppVersion::GetVersion", std::string{kConfigPath} + " names no \"lang\"");
        return std::nullopt;
    }
    const auto& name = language->get_ref<const std::string&>();
    if (auto version = Versions().find(name); version != Versions().end()) {
        return version->second;
    }
    Report::Warning("AppVersion::GetVersion", "no data version for language " + name);
    return std::nullopt;
}

}  // namespace pawpair::framework
