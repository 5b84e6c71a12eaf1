#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pawpair::engine {

class World;

// The world's sorting layers (world.Service<SortingLayers>()), back to front. World-space drawing
// sorts by layer first, then by order in layer, then by depth. There is always a "Default" layer;
// a name that is not defined sorts as "Default".
class SortingLayers {
  public:
    static constexpr std::string_view kDefault = "Default";

    explicit SortingLayers(World&) {}

    // Back to front; "Default" is added at the front when the list lacks it.
    void Define(std::vector<std::string> backToFront);
    // Position of the layer, back to front; an unknown name is reported once and ranks as Default.
    int RankOf(std::string_view layer) const;
    const std::vector<std::string>& names() const { return names_; }

  private:
    std::vector<std::string> names_{std::string{kDefault}};
    mutable std::vector<std::string> reportedUnknown_;
};

}  // namespace pawpair::engine
