#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/rng.h"
#include "engine/ui/image.h"

namespace pawpair {

// The home screen's meadow: when the scene starts, grass and trees are scattered over this
// object's rectangle at places drawn from the world's cosmetic stream (a seeded run scatters them
// the same way), and the grass sways in the wind through its images' "_Sway" material float.
// The sway moves in steps of `swayStepSeconds`, so a window repaints a few times a second rather
// than every frame.
class HomeDecor final : public engine::Component {
  public:
    std::string grassSprite = "Icons/grass";
    std::vector<std::string> treeSprites{"Icons/tree", "Icons/pine"};
    int grassCount = 16;
    int treeCount = 5;
    // Canvas units; each piece varies from 0.8 to 1.2 times its size.
    engine::Vector2 grassSize{96, 96};
    engine::Vector2 treeSize{160, 160};
    // The top of a blade leans at most this fraction of its height either way.
    float swayAmplitude = 0.14f;
    float swayPeriodSeconds = 2.4f;
    float swayStepSeconds = 1.0f / 8;

    const std::vector<engine::WeakRef<engine::Image>>& grass() const { return grass_; }
    const std::vector<engine::WeakRef<engine::Image>>& trees() const { return trees_; }

  protected:
    void Start() override;
    void Update() override;

  private:
    engine::Image& Plant(const std::string& name, const std::string& sprite, engine::Vector2 size,
                         float lowestY, float highestY, engine::Rng& random);
    void Sway();

    std::vector<engine::WeakRef<engine::Image>> grass_;
    // Each blade's place in the wind's cycle, in radians: grass_[i] sways with phases_[i].
    std::vector<float> phases_;
    std::vector<engine::WeakRef<engine::Image>> trees_;
    float clock_ = 0;
    float sinceStep_ = 0;
};

}  // namespace pawpair
