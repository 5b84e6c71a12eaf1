/*
 * Binds a shop card to one pet and turns presses on it into purchases and changes of use. The
 * UpdateUI that takes data stores the pet and builds its model, then calls the one without
 * arguments, which redraws button, tick and hint from the stored state and runs again after a
 * completed action or a coin change. Use chooses between buying, withdrawing and putting to use;
 * both ways of putting a pet out call MakeRoom first. A routine started with the card changes the
 * model's idle pose now and then.
 */
#include "game/meta/pets/pet_item.h"

#include <string>

#include "engine/core/random_streams.h"
#include "engine/core/world.h"
#include "engine/render/material.h"
#include "engine/resources/resources.h"
#include "engine/routine/routines.h"
#include "engine/ui/image.h"
#include "game/common/prefs_store.h"
#include "game/common/report.h"
#include "game/flow/settings.h"
#include "game/framework/event_dispatcher.h"
#include "game/meta/pets/enemy_mover.h"
#include "game/meta/pets/pet_resource.h"
#include "game/meta/pets/pets_view.h"
#include "game/services/analytics.h"

namespace pawpair {

namespace {

// A whole number of seconds from 5 to 9.
float IdleWait(engine::Rng& random) {
    return static_cast<float>(random.Range(5, 10));
}

}  // namespace

void PetItem::UpdateUI(View& owner, const std::any& data) {
    Item::UpdateUI(owner, data);
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so `data`
    // must hold exactly a PetData*. On bad data the card keeps the pet and model it had.
    auto* const* pet = std::any_cast<PetData*>(&data);
    if (pet == nullptr || *pet == nullptr) {
        Report::Error("PetItem::UpdateUI", "the data is not a pet");
        return;
    }
    petData = *pet;
    petsView = dynamic_cast<PetsView*>(&owner);
    if (avatar) {
        engine::Destroy(*avatar);
    }
    // Emptied before the load, so that a card whose model is missing keeps no reference to the old
    // one; SetAnimation then does nothing, while name, price and buttons are still filled in.
    avatar = {};
    animator = {};
    const engine::Template* model = engine::Resources::LoadTemplate(petData->Model);
    if (model == nullptr) {
        Report::Error("PetItem::UpdateUI", "no model " + petData->Model + " for " + petData->id);
    } else if (engine::GameObject* made = engine::Instantiate(*model, parent.Get())) {
        made->transform().SetLocalPosition({0, 0, 0});
        avatar = *made;
        if (auto* found = made->GetComponent<engine::Animator>()) {
            animator = *found;
        }
    }
    if (engine::Text* label = petName.Get()) {
        label->SetText(petData->Name);
    }
    if (engine::Text* label = cost.Get()) {
        label->SetText(std::to_string(petData->Cost));
    }
    if (button) {
        button->SetName(kBuyButtonPrefix + petData->id);
    }
    if (useButton) {
        useButton->SetName(kUseButtonPrefix + petData->id);
    }
    UpdateUI();
}

// Reads ownership and use afresh on each call and keeps no copy, so it can be called after any
// change. Does nothing before the card has a pet.
void PetItem::UpdateUI() {
    if (petData == nullptr) {
        return;
    }
    const bool owned = petData->Unlocked();
    const bool used = petData->Used();
    if (button) {
        button->SetActive(!owned);
        // Greyed, it still takes the tap, which the shop answers.
        const float intensity = priceGreyed() ? 1.0f : 0.0f;
        for (engine::Image* image : button->GetComponentsInChildren<engine::Image>(true)) {
            image->material().SetFloat(engine::Material::kIntensity, intensity);
        }
    }
    if (tick) {
        tick->SetActive(used);
    }
    if (useHint) {
        useHint->SetActive(owned && !used);
    }
}

bool PetItem::priceGreyed() const {
    // A balance equal to the price is enough: with a cost of 300, 299 coins grey the button and
    // 300 do not.
    return petData != nullptr && !petData->Unlocked() && Settings::Coin() < petData->Cost;
}

std::string PetItem::LimitNotice() const {
    return "Up to " + std::to_string(count) + " pets can play on the island";
}

void PetItem::OnEnable() {
    framework::EventDispatcher::Instance().AddListener(EventType::COIN_CHANED, this,
                                                       &PetItem::OnCoinChanged, 0);
}

void PetItem::OnDisable() {
    framework::EventDispatcher::Instance().RemoveListener(EventType::COIN_CHANED, this,
                                                          &PetItem::OnCoinChanged);
}

// Coins earned or spent anywhere can change whether this card's price can be paid.
void PetItem::OnCoinChanged(EventType, const std::any&) {
    UpdateUI();
}

void PetItem::Say(const std::string& words) {
    if (PetsView* list = petsView.Get()) {
        list->Say(words);
    }
}

void PetItem::Use() {
    if (petData == nullptr) {
        return;
    }
    if (!petData->Unlocked()) {
        Unlock();
        return;
    }
    if (petData->Used()) {
        petData->UnUse();
        // The card listens only for coin changes, not for PET_CHANGED, so it redraws itself here.
        UpdateUI();
        return;
    }
    // Must come before Use, while this pet is not yet counted: with a `count` of 5 and five pets
    // out, one goes home and this one becomes the fifth again. The other way round, the pet just
    // chosen could be the one withdrawn.
    MakeRoom();
    petData->Use();
    UpdateUI();
    SetAnimation(EnemyMover::kCheer);
}

void PetItem::Unlock() {
    if (petData == nullptr) {
        return;
    }
    // The coins and the pet go to the store together: a kill never keeps one without the other.
    bool paid = false;
    // The pet is unlocked without being put to use, since room has to be made first; that happens
    // further down, once the purchase is known to be stored. `paid` tells a refused payment from a
    // refused write, because the pet is still locked after either.
    PrefsStore::WriteTogether([&] {
        paid = Settings::SpendCoin(petData->Cost);
        if (paid) {
            petData->Unlock(false);
        }
    });
    if (!paid) {
        Say(kNotEnoughCoins);
        return;
    }
    // A purchase the store refused did not happen (its writes went back together): the player
    // has heard that progress cannot be saved, and nothing cheers or is logged for it.
    if (!petData->Unlocked()) {
        Report::Warning("PetItem::Unlock", "the purchase of " + petData->id +
                                               " could not be stored, so it did not happen");
        // The balance went down inside the lost transaction, and what shows it read that: every
        // card and counter reads the stored one again.
        framework::EventDispatcher::Instance().Dispatch(EventType::COIN_CHANED,
                                                        std::any{Settings::Coin()});
        return;
    }
    SetAnimation(EnemyMover::kCheer);
    MakeRoom();
    petData->Use();
    UpdateUI();
    Analytics::LogEvent(kBuyEventPrefix + petData->id);
}

void PetItem::MakeRoom() {
    PetsView* list = petsView.Get();
    // With a `count` of 5, four pets out leave room and nothing happens; at five, one is
    // withdrawn.
    if (list == nullptr || list->PetUsedCount() < count) {
        return;
    }
    const std::vector<PetData*> used = PetResource::Instance().GetPetUsedDatas();
    if (used.empty()) {
        return;
    }
    // The list is in catalogue order, so this is the pet furthest down the shop, not the one put
    // out last. Its own card still shows the tick, which is why the whole list is redrawn next.
    used.back()->UnUse();
    list->UpdateUI();
    Say(LimitNotice());
}

void PetItem::Start() {
    engine::Routines::Start(*this, IdlePoses());
}

engine::Routine PetItem::IdlePoses() {
    // The card's poses only look random: the world's cosmetic stream.
    engine::Rng& random = engine::RandomStreams::Of(*this).cosmetic();
    // The first wait comes before any pose, and since each card draws its own, the cards of a page
    // do not all change pose together.
    co_await engine::WaitSeconds(IdleWait(random));
    while (true) {
        const float wait = IdleWait(random);
        if (animator) {
            // Range leaves out its upper bound for whole numbers, so the index is 0, 1 or 2. The
            // pose drawn here also ends a cheer that a press has set.
            SetAnimation(EnemyMover::kIdlePoses[random.Range(0, 3)]);
        }
        co_await engine::WaitSeconds(wait);
    }
}

void PetItem::SetAnimation(int32_t value) {
    if (engine::Animator* controller = animator.Get()) {
        controller->SetInteger(EnemyMover::kAnimation, value);
    }
}

}  // namespace pawpair
