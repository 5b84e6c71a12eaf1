#pragma once

#include <any>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/common/event_type.h"

namespace pawpair {

// The coin balance. From its start until it is destroyed it follows COIN_CHANED, reading the
// balance back from the profile, so it keeps up while disabled too.
class CoinUI : public engine::Component {
  public:
    engine::WeakRef<engine::Text> coinText;

    // Shows the stored balance now.
    void Refresh();

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void OnCoinChanged(EventType type, const std::any& data);

    bool listening_ = false;
};

}  // namespace pawpair
