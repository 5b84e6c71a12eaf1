#pragma once

#include <string>

namespace pawpair {

// The shortest decimal text that reads back as the same float: "12.5", "0.1", "3", "1e+10".
// Infinities and NaN read "inf", "-inf" and "nan".
std::string FloatToText(float value);

}  // namespace pawpair
