#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace pawpair::framework {

// The progress bar of a scene switch: the image of its child named "Progress" drawn as a fill
// that only ever grows.
class LoadingBar final : public engine::Component {
  public:
    static constexpr const char* kProgressChild = "Progress";

    // Null until awake, or when the bar has no "Progress" child with an image.
    engine::Image* progressImg() const { return progressImg_.Get(); }
    // Fills to `amount` (0 to 1) unless the bar is already fuller.
    void FillAmount(float amount);

  protected:
    void Awake() override;

  private:
    engine::WeakRef<engine::Image> progressImg_;
};

}  // namespace pawpair::framework
