#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pawpair::engine {

struct MaterialFloat {
    std::string name;
    float value = 0;
    friend bool operator==(const MaterialFloat&, const MaterialFloat&) = default;
};

// The named shader parameters of one renderer or image. The draw list carries them as they are,
// and the one effect every backend draws as a typed flag: "_Intensity" at 0.5 or more (1 greys a
// button out) draws the item in shades of grey.
class Material {
  public:
    static constexpr std::string_view kIntensity = "_Intensity";
    static constexpr float kGreyedIntensity = 0.5f;
    // Wind on an interface image: its top edge leans sideways by this fraction of its height,
    // the bottom edge staying put, as grass bends at its root.
    static constexpr std::string_view kSway = "_Sway";

    void SetFloat(std::string_view name, float value);
    // 0 when never set.
    float GetFloat(std::string_view name) const;
    bool HasFloat(std::string_view name) const;
    const std::vector<MaterialFloat>& floats() const { return floats_; }
    bool greyed() const { return GetFloat(kIntensity) >= kGreyedIntensity; }

  private:
    std::vector<MaterialFloat> floats_;  // few entries, in the order first set
};

}  // namespace pawpair::engine
