// The stored integer arrays (the saved board's rows and columns, the theme unlocks): a stored text
// is refused with one error naming its key and reads as empty, or it reads as the array whose
// stored form is that very text; and any array reads back as itself.
#include <cstring>
#include <vector>

#include "engine/core/log.h"
#include "fuzz/fuzz_contract.h"
#include "game/common/stored_int_array.h"

using namespace pawpair;

namespace {
constexpr std::string_view kKey = "FUZZ_KEY";
constexpr std::string_view kEmpty = "AQ==";
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    {
        engine::ScopedLogCapture log;
        const std::vector<int32_t> values = StoredIntArray::Decode(text, kKey);
        if (!values.empty() || text == kEmpty) {
            fuzz::Require(log.Lines().empty(), "an accepted array logs nothing");
            fuzz::Require(StoredIntArray::Encode(values) == text,
                          "an accepted array is written back as the text it was read from");
        } else {
            fuzz::Require(log.Lines().size() == 1 &&
                              log.Lines()[0].level == engine::LogLevel::Error &&
                              log.Lines()[0].message.find(kKey) != std::string::npos,
                          "a refused array logs one error that names its key");
        }
    }
    std::vector<int32_t> array(size / sizeof(int32_t));
    if (!array.empty()) {
        std::memcpy(array.data(), data, array.size() * sizeof(int32_t));
    }
    fuzz::Require(StoredIntArray::Decode(StoredIntArray::Encode(array), kKey) == array,
                  "every array reads back as itself");
    return 0;
}
