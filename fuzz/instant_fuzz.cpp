// The stored instants (the wheel's cooldown start, the --clock option, the script's clock): a text
// is refused, or it reads as an instant whose round-trip form is that very text.
#include <cstring>

#include "engine/platform/date_time_offset.h"
#include "fuzz/fuzz_contract.h"

using namespace pawpair;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    if (const auto parsed = engine::ParseRoundTrip(text)) {
        fuzz::Require(parsed->utcTicks >= 0 && parsed->utcTicks <= engine::kMaxTicks,
                      "an accepted instant lies in years 1 to 9999");
        fuzz::Require(engine::FormatRoundTrip(*parsed) == text,
                      "an accepted instant is written back as the text it was read from");
    }
    // Any instant in range, written and read again, is itself.
    if (size >= sizeof(int64_t) + sizeof(int32_t)) {
        engine::DateTimeOffset value;
        std::memcpy(&value.utcTicks, data, sizeof value.utcTicks);
        std::memcpy(&value.offsetMinutes, data + sizeof value.utcTicks, sizeof value.offsetMinutes);
        const bool inRange = value.utcTicks >= 0 && value.utcTicks <= engine::kMaxTicks &&
                             value.offsetMinutes >= -engine::kMaxOffsetMinutes &&
                             value.offsetMinutes <= engine::kMaxOffsetMinutes;
        if (inRange && value.localTicks() >= 0 && value.localTicks() <= engine::kMaxTicks) {
            fuzz::Require(engine::ParseRoundTrip(engine::FormatRoundTrip(value)) == value,
                          "every instant in range reads back as itself");
        }
    }
    return 0;
}
