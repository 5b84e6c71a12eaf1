#pragma once

#include <cstdint>
#include <optional>

namespace pawpair::framework {

// The version of the content data for the configured language: the "lang" member of the JSON
// resource "Config/config" picks an entry of a fixed table. Only English ("en") has one.
class AppVersion {
  public:
    // None, with a line in the log, when the configuration is missing, names no language, or
    // names one without a data version.
    static std::optional<int32_t> GetVersion();
};

}  // namespace pawpair::framework
