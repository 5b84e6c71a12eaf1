/*
 * Renders a delegate's target as readable text, falling back to the raw type name when demangling
 * fails.
 */
#include "game/framework/delegate.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace pawpair::framework {

std::string DescribeTarget(const std::type_info& type, const void* target) {
    int status = 0;
    // __cxa_demangle returns memory from malloc, so free must release it, not delete.
    std::unique_ptr<char, decltype(&std::free)> readable{
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free};
    char address[2 + 2 * sizeof(void*) + 1];
    std::snprintf(address, sizeof address, "%p", target);
    return std::string{status == 0 ? readable.get() : type.name()} + "@" + address;
}

}  // namespace pawpair::framework
