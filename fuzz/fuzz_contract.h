#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

// What a fuzz target holds its parser to. A broken contract aborts, which the fuzzer records as a
// finding with the input that broke it.
namespace pawpair::fuzz {

inline void Require(bool holds, const char* contract) {
    if (!holds) {
        std::fprintf(stderr, "contract broken: %s\n", contract);
        std::abort();
    }
}

inline std::string_view AsText(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace pawpair::fuzz
