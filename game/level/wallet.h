#pragma once

#include <cstdint>

namespace pawpair {

// The four boosters a level can use.
enum class Booster { Hint, Shuffle, Undo, ExtraTime };

// Where a level's booster counts are kept. Spend is the only way a level changes a count; what
// stands behind it (the player's stored profile in the game, plain numbers in tests) is the
// wallet's own.
class Wallet {
  public:
    virtual ~Wallet() = default;

    virtual int32_t Count(Booster booster) const = 0;
    // One of `booster` used up; false, changing nothing, when none is left.
    bool Spend(Booster booster) {
        if (Count(booster) <= 0) {
            return false;
        }
        Take(booster);
        return true;
    }

  protected:
    // One fewer of `booster`; called only while there is one.
    virtual void Take(Booster booster) = 0;
};

// A wallet of plain counts, for tests and bots.
struct PlainWallet final : Wallet {
    PlainWallet(int32_t hints, int32_t shuffles, int32_t undos, int32_t extraTimes)
        : hint{hints}, shuffle{shuffles}, undo{undos}, extraTime{extraTimes} {}

    int32_t Count(Booster booster) const override { return CountOf(*this, booster); }

    int32_t hint;
    int32_t shuffle;
    int32_t undo;
    int32_t extraTime;

  protected:
    void Take(Booster booster) override { --CountOf(*this, booster); }

  private:
    // The count of `booster`, const with a const wallet.
    template <class Self>
    static auto CountOf(Self& wallet, Booster booster) -> decltype((wallet.hint)) {
        switch (booster) {
            case Booster::Hint:
                return wallet.hint;
            case Booster::Shuffle:
                return wallet.shuffle;
            case Booster::Undo:
                return wallet.undo;
            case Booster::ExtraTime:
                break;
        }
        return wallet.extraTime;
    }
};

}  // namespace pawpair
