#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <vector>

#include "app/sim_record.h"

namespace pawpair::app {

// The tables after a simulation, tallied record by record so that a long run holds no more than
// a time left per run: per level (in bands of levels when there are many) the runs, the win rate
// and the median time left (a loss leaves 0); per collapse strategy the levels played and the
// dead boards reshuffled per level; then the totals.
class Summary {
  public:
    // The levels the records come from.
    Summary(int32_t from, int32_t to);

    void Add(const LevelRecord& record);
    void Print(std::ostream& out) const;

  private:
    struct Band {
        int32_t runs = 0;
        int32_t won = 0;
        std::vector<float> timeLeft;
    };
    struct Strategy {
        int32_t levels = 0;
        int32_t reshuffles = 0;
    };

    void PrintLevels(std::ostream& out) const;
    void PrintStrategies(std::ostream& out) const;

    int32_t from_;
    int32_t to_;
    int32_t band_;                   // levels a row
    std::map<int32_t, Band> bands_;  // by the band's first level
    std::map<GameStrategy, Strategy> strategies_;
    int64_t runs_ = 0;
    int64_t won_ = 0;
    int64_t pairs_ = 0;
    int64_t misses_ = 0;
    BoostersUsed used_;
    double secondsPlayed_ = 0;
};

}  // namespace pawpair::app
