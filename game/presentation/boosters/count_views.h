#pragma once

#include <any>
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"
#include "game/common/event_type.h"

namespace pawpair {

// A booster's count on its button. While enabled it shows the stored count and follows its change
// event, reading the count back from the profile rather than the event's value. A count of 0 shows
// "+" (the button then offers a video) and turns the label bold for good.
class CountView : public engine::Component {
  public:
    static constexpr const char* kEmptyText = "+";

    engine::WeakRef<engine::Text> text;

    // Shows the current count now.
    void Refresh();

  protected:
    void OnEnable() override;
    void OnDisable() override;

    virtual EventType ChangeEvent() const = 0;
    virtual int32_t Count() const = 0;

  private:
    void OnChange(EventType type, const std::any& data);
};

// The hint boosters owned.
class SearchView final : public CountView {
  protected:
    EventType ChangeEvent() const override { return EventType::SEARCH_CHANGE; }
    int32_t Count() const override;
};

// The shuffle boosters owned.
class ShuffleView final : public CountView {
  protected:
    EventType ChangeEvent() const override { return EventType::SHUFFE_CHANGE; }
    int32_t Count() const override;
};

// The undo boosters owned.
class RevertView final : public CountView {
  protected:
    EventType ChangeEvent() const override { return EventType::REVERT_CHANGED; }
    int32_t Count() const override;
};

// The bomb-removal boosters owned.
class RemoveBoomStepView final : public CountView {
  protected:
    EventType ChangeEvent() const override { return EventType::REMOVE_BOOM_CHANGED; }
    int32_t Count() const override;
};

}  // namespace pawpair
