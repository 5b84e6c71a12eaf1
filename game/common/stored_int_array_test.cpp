/*
 * Pins the stored text of integer arrays in both directions, then the two ways Decode refuses a
 * text, and finally the Base64 coding that both rest on. Log capture is part of the checks: good
 * text must log nothing, and refused text exactly one error.
 */
#include "game/common/stored_int_array.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/log.h"
#include "game/common/base64.h"

namespace pawpair {
namespace {

using engine::LogLevel;
using engine::ScopedLogCapture;

TEST(StoredIntArray, EncodesAndDecodesTheStoredFormat) {
    struct Case {
        std::vector<int32_t> values;
        const char* text;
    };
    // The lengths follow from 1 + 4n bytes: two values make 9 bytes and 12 characters without
    // padding, while one value makes 5 bytes and needs a single pad.
    const Case cases[] = {
        {{}, "AQ=="},
        {{1, 2}, "AQEAAAACAAAA"},
        {{-1}, "Af////8="},
        {{0, 7, INT32_MIN, INT32_MAX}, "AQAAAAAHAAAAAAAAgP///38="},
    };
    ScopedLogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(StoredIntArray::Encode(c.values), c.text);
        EXPECT_EQ(StoredIntArray::Decode(c.text, "MATRIX0"), c.values);
    }
    EXPECT_TRUE(log.Lines().empty());
}

TEST(StoredIntArray, CorruptOrMistypedTextIsLoggedAndReadsEmpty) {
    struct Case {
        const char* text;
        const char* error;
    };
    // The last two texts hold five bytes, a valid length, so they pass the first check and are
    // refused for their type code.
    const Case cases[] = {
        {"AQEAAAAC", "Corrupt preference file for MATRIX0"},  // 6 bytes: a partial element
        {"", "Corrupt preference file for MATRIX0"},          // not even the type byte
        {"AQ=", "Corrupt preference file for MATRIX0"},       // not Base64
        {"AQ==AQ==", "Corrupt preference file for MATRIX0"},  // padding inside
        {"AQ-_", "Corrupt preference file for MATRIX0"},      // URL-safe alphabet
        {"AS==", "Corrupt preference file for MATRIX0"},      // bits set past the last byte
        {"AQEAAAD=", "Corrupt preference file for MATRIX0"},  // the same, with one pad
        {"AgEAAAA=", "MATRIX0 is not a Int32 array"},         // type code 2 (bool)
        {"AAAAgD8=", "MATRIX0 is not a Int32 array"},         // a float array holding 1.0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A new capture for each case keeps earlier errors out of the comparison with the whole
        // list of lines.
        ScopedLogCapture log;
        EXPECT_TRUE(StoredIntArray::Decode(c.text, "MATRIX0").empty());
        EXPECT_EQ(log.Lines(), (std::vector<engine::LogLine>{{LogLevel::Error, c.error}}));
    }
}

TEST(Base64, MatchesTheStandardTestVectors) {
    // The lengths cover each remainder by three, which gives no pad, one or two. The last vector
    // reaches both symbols of the alphabet: the bits of fb ff split into 62, 63 and 60, written
    // "+", "/" and "8".
    const std::pair<std::string_view, std::string_view> vectors[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xfb\xff", "+/8="},
    };
    for (auto [plain, encoded] : vectors) {
        const std::vector<uint8_t> bytes(plain.begin(), plain.end());
        EXPECT_EQ(Base64::Encode(bytes), encoded);
        EXPECT_EQ(Base64::Decode(encoded), bytes);
    }
}

}  // namespace
}  // namespace pawpair
