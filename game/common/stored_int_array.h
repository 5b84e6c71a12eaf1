#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pawpair::StoredIntArray {

// The stored form of an integer array: the Base64 text of one type byte (1 for 32-bit integers)
// followed by each element as four bytes, least significant first. Player data already on devices
// is in this form, so it must not change. The empty array is "AQ==".
std::string Encode(std::span<const int32_t> values);

// The array held by `text`, read from the store under `key`. A text that is not Base64, has a
// partial element or holds another element type is logged as an error naming the key and reads
// as empty; the stored text is left as it is.
std::vector<int32_t> Decode(std::string_view text, std::string_view key);

}  // namespace pawpair::StoredIntArray
