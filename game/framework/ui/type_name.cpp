#include "game/framework/ui/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace pawpair::framework {
namespace {

// The name with its namespaces ("pawpair::YesNoPopup"), or the raw name if it cannot be read.
std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled{
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free};
    return status == 0 && demangled ? std::string{demangled.get()} : std::string{type.name()};
}

}  // namespace

std::string ShortTypeName(const std::type_info& type) {
    std::string full = FullTypeName(type);
    size_t separator = full.rfind("::");
    return separator == std::string::npos ? full : full.substr(separator + 2);
}

}  // namespace pawpair::framework
