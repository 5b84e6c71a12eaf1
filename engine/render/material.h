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

// The named shader parameters of one renderer or image ("_Intensity": 1 greys a button out). The
// draw list carries them as they are; what each one does is the backend's shading.
class Material {
  public:
    void SetFloat(std::string_view name, float value);
    // 0 when never set.
    float GetFloat(std::string_view name) const;
    bool HasFloat(std::string_view name) const;
    const std::vector<MaterialFloat>& floats() const { return floats_; }

  private:
    std::vector<MaterialFloat> floats_;  // few entries, in the order first set
};

}  // namespace pawpair::engine
