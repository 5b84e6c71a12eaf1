#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "engine/ui/text.h"
#include "game/common/event_type.h"
#include "game/meta/pets/pet_data.h"
#include "game/presentation/dialogs/item.h"

namespace pawpair {

class PetsView;

// One card of the pet shop: the pet's model, its name and price, the buy button while it is not
// owned (greyed while the coins do not reach its price), the tick while it is in use and, on an
// owned pet not in use, the words that a tap puts it to use. Pressing the card (`Use`) buys,
// withdraws or puts to use; at most `count` pets are out at once, the last in catalogue order
// going back first. The shop's notice says when a price cannot be paid and when a pet went home
// to make room.
class PetItem final : public Item {
  public:
    // Scripts press the buttons of a pet by these names followed by its id.
    static constexpr const char* kBuyButtonPrefix = "BuyButton_";
    static constexpr const char* kUseButtonPrefix = "UseButton_";
    static constexpr const char* kBuyEventPrefix = "Buy_";
    static constexpr const char* kNotEnoughCoins = "Not enough coins";
    static constexpr const char* kTapToUse = "Tap to use";

    // Shows `data` (the pet's PetData*): a fresh model under `parent`, the name and price, and the
    // buttons named for the pet.
    void UpdateUI(View& owner, const std::any& data) override;
    // The buy button while the pet is locked (greyed while it cannot be paid), the tick while it
    // is in use, the use hint while it is owned and not in use.
    void UpdateUI() override;

    // The card's action: buys a locked pet, withdraws one in use, puts an owned one to use.
    void Use();
    // Buys the pet when the coins suffice and puts it to use; too few coins buy nothing and the
    // shop says so. A purchase the store cannot keep does not happen (the save-failure notice
    // tells the player).
    void Unlock();
    // Whether the buy button shows greyed: the coins do not reach the price.
    bool priceGreyed() const;
    // "Up to 5 pets can play on the island", for `count` 5.
    std::string LimitNotice() const;

    PetData* petData = nullptr;
    engine::WeakRef<PetsView> petsView;
    engine::WeakRef<engine::GameObject> avatar;
    engine::WeakRef<engine::GameObject> parent;
    engine::WeakRef<engine::Text> petName;
    engine::WeakRef<engine::Text> cost;
    engine::WeakRef<engine::GameObject> button;
    // The control that runs Use, named "UseButton_<id>".
    engine::WeakRef<engine::GameObject> useButton;
    engine::WeakRef<engine::GameObject> tick;
    // Shown on an owned pet not in use: kTapToUse.
    engine::WeakRef<engine::GameObject> useHint;
    engine::WeakRef<engine::Animator> animator;
    // The most pets in use at once.
    int32_t count = 5;

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

  private:
    // Withdraws the last pet in use when `count` are out, redraws the whole list and says why.
    void MakeRoom();
    void Say(const std::string& words);
    void OnCoinChanged(EventType type, const std::any& data);
    void SetAnimation(int32_t value);
    engine::Routine IdlePoses();
};

}  // namespace pawpair
