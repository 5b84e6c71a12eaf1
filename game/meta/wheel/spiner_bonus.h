#pragma once

#include <cstdint>
#include <string>

#include "engine/render/color.h"

namespace pawpair {

// One prize of the lucky wheel. It wins the spin angles from angleMax up to angleMin (the spin
// angles run from -360 to -1, so both ends are negative).
class SpinerBonus {
  public:
    virtual ~SpinerBonus() = default;

    // The amount shown on the prize's segment.
    virtual int32_t Value() const = 0;
    // Grants the prize.
    virtual void Get() const = 0;

    // The upper end of the angle range.
    int32_t angleMin = 0;
    // The lower end.
    int32_t angleMax = 0;
    // The sprite on the segment.
    std::string icon;
    // Of the amount's text.
    engine::Color color = engine::Color::White();
};

// Coins added to the balance (its change event fires).
class CoinBonus final : public SpinerBonus {
  public:
    int32_t Value() const override { return value; }
    void Get() const override;

    int32_t value = 0;
};

// A pet not owned yet, drawn uniformly from the world's rules stream, owned and put to use
// (PET_CHANGED fires). The limit of pets in use is the pet shop's and does not apply. With every
// pet owned it grants nothing.
class PetBonus final : public SpinerBonus {
  public:
    int32_t Value() const override { return 1; }
    void Get() const override;
};

}  // namespace pawpair
