/*
 * Turns a type_info into readable text through the C++ ABI demangler, falling back to the raw name
 * when that fails, and can then cut off the qualification.
 */
#include "game/framework/type_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace pawpair::framework {

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> readable{
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free};
    return status == 0 ? std::string{readable.get()} : std::string{type.name()};
}

std::string TypeName(const std::type_info& type) {
    const std::string full = FullTypeName(type);
    // The last "::" outside template arguments ends the qualification.
    std::size_t start = 0;
    // Counts open template brackets, so a "::" inside arguments is skipped: "a::Box<b::Item>" sets
    // start to 3 and gives "Box<b::Item>".
    int depth = 0;
    for (std::size_t at = 0; at + 1 < full.size(); ++at) {
        if (full[at] == '<') {
            ++depth;
        } else if (full[at] == '>') {
            --depth;
        } else if (depth == 0 && full[at] == ':' && full[at + 1] == ':') {
            start = at + 2;
        }
    }
    return full.substr(start);
}

}  // namespace pawpair::framework
