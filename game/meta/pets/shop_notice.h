#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "engine/routine/routines.h"
#include "engine/ui/text.h"

namespace pawpair {

// A short line over the pet shop for a moment: why a tap bought nothing, or what a tap did beside
// what it was for. It lives on an object that stays active; `notice`, built inactive, shows for
// kSeconds from the latest Say, and takes no taps.
class ShopNotice final : public engine::Component {
  public:
    static constexpr float kSeconds = 1.5f;

    void Say(const std::string& words);
    // What it says now; empty while it says nothing.
    std::string shown() const;

    engine::WeakRef<engine::GameObject> notice;
    engine::WeakRef<engine::Text> text;

  protected:
    void OnDisable() override;

  private:
    engine::Routine HideLater();
    void Hide();

    engine::RoutineHandle hiding_;
};

}  // namespace pawpair
