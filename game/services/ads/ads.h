#pragma once

#include <cstdint>

namespace pawpair {

// The base of one ad object of the run.
class Ads {
  public:
    enum class Type : int32_t { Rewarded = 0 };

    virtual ~Ads() = default;
};

}  // namespace pawpair
