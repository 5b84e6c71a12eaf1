#pragma once

#include <any>
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/color.h"
#include "engine/ui/image.h"
#include "game/common/event_type.h"

namespace pawpair {

// The guided tutorial game's step counter: one marker lights for each pair removed.
class StepTutorial final : public engine::Component {
  public:
    std::vector<engine::WeakRef<engine::Image>> images;
    // Pairs removed since the scene started.
    int32_t count = 0;
    engine::Color normalColor = engine::Color::White();
    engine::Color doneColor = engine::Color::White();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    void OnDoPair(EventType type, const std::any& data);
};

}  // namespace pawpair
