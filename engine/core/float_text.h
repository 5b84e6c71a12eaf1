#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pawpair::engine {

// The shortest decimal text that reads back as the same float, in the plainer of the fixed and
// the scientific forms (fixed when they are as long): "12.5", "0.1", "100", "1e+10", "1e-45".
// Infinities and NaN read "inf", "-inf" and "nan". Equal to std::to_chars(float) without a
// format, which not every C++ library has.
std::string FloatToText(float value);

// The whole of `text` as a number in the form std::from_chars reads: a leading minus at most,
// decimal digits with an optional point and exponent, or "inf", "infinity", "nan" in any case; no
// spaces, plus sign or hexadecimal. None for anything else, or for a value out of the type's
// range (subnormal values are in range).
std::optional<float> FloatFromText(std::string_view text);
std::optional<double> DoubleFromText(std::string_view text);

}  // namespace pawpair::engine
