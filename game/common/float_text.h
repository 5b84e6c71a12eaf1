#pragma once

#include "engine/core/float_text.h"

namespace pawpair {

// The shortest decimal text that reads back as the same float: "12.5", "0.1", "3", "1e+10".
using engine::FloatToText;

}  // namespace pawpair
