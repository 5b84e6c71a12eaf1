#include "app/sim_level.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/time.h"
#include "game/flow/settings.h"

namespace pawpair::app {
namespace {

// Seconds from the hint's markers to the tap on their pair.
constexpr double kHintReactionSeconds = 0.5;
// Game seconds a level may take to begin, and beyond its time and every extra time, to end.
constexpr double kBeginPatience = 10;
constexpr double kEndPatience = 120;
// Seconds the dialog that ends a level may take to open (it opens half a second after the end).
constexpr double kDialogPatience = 3;

class LevelPlay {
  public:
    LevelPlay(SimGame& game, ModelledPlayer& player, const RunKey& key)
        : game_{game}, player_{player} {
        record_.key = key;
        record_.player = player.model();
    }

    std::variant<LevelRecord, std::string> Play();

  private:
    double Now() { return game_.world().clock().time; }
    const GameReading& Game() const { return *reading_; }
    bool Ended() const {
        return reading_ &&
               (Game().state == GameState::EndLevel || Game().state == GameState::EndGame);
    }
    bool TakesTaps() const { return reading_ && Game().takesTaps; }
    bool WhenStuck() const { return player_.model().boosters == BoosterPolicy::WhenStuck; }

    // One frame, then what it changed: a pair made, a dead board going to be reshuffled.
    bool Step();
    void Observe();
    // Frames for `seconds`, or until the level no longer takes taps; a stuck player presses
    // extra time meanwhile when the clock runs low. The message of what went wrong.
    std::string Think(double seconds);
    // Finding a pair, with the boosters a stuck player presses; the message of what went wrong.
    std::string Attempt();
    // Taps the pair tappair would, or the wrong tile of a miss (unless `sure`).
    std::string TapPair(bool sure);
    std::string TapWrongTile(const std::vector<Cell>& taps);
    std::string Press(const char* booster, int32_t& used);

    SimGame& game_;
    ModelledPlayer& player_;
    LevelRecord record_;
    std::optional<GameReading> reading_;
    GameState last_ = GameState::Entry;
};

bool LevelPlay::Step() {
    if (!game_.Step()) {
        return false;
    }
    Observe();
    return true;
}

void LevelPlay::Observe() {
    reading_ = game_.Read();
    const GameState now = reading_ ? Game().state : GameState::Entry;
    if (now != last_) {
        record_.pairs += now == GameState::Matching ? 1 : 0;
        record_.reshuffles += now == GameState::ResetMap ? 1 : 0;
        last_ = now;
    }
}

std::string LevelPlay::Think(double seconds) {
    const double start = Now();
    while (TakesTaps()) {
        // A stuck player keeps an eye on the clock while it looks.
        if (WhenStuck() && Game().remainTime < PlayerModel::kLowClockSeconds &&
            Game().timeBoosters > 0) {
            if (std::string error = Press("TimeButton", record_.boostersUsed.time);
                !error.empty()) {
                return error;
            }
            continue;
        }
        if (engine::HasElapsed(Now() - start, seconds) || !Step()) {
            break;
        }
    }
    return {};
}

std::string LevelPlay::Press(const char* booster, int32_t& used) {
    ++used;
    std::string error = game_.Perform(PressCommand{booster});
    Observe();
    return error;
}

std::string LevelPlay::TapWrongTile(const std::vector<Cell>& taps) {
    const Matrix& board = *Game().board;
    const int32_t kind = board(taps.front().row, taps.front().col);
    std::vector<Cell> wrong;
    for (int32_t r = 1; r < board.Rows() - 1; ++r) {
        for (int32_t c = 1; c < board.Cols() - 1; ++c) {
            if (board(r, c) > 0 && board(r, c) != kind) {
                wrong.push_back({r, c});
            }
        }
    }
    if (wrong.empty()) {
        return {};
    }
    ++record_.misses;
    // The pair's first tile, unless it is already selected, then the wrong one.
    if (taps.size() == 2) {
        if (std::string error = game_.Perform(TapCellCommand{taps[0].row, taps[0].col});
            !error.empty()) {
            return error;
        }
    }
    const Cell miss = wrong[static_cast<size_t>(player_.Pick(static_cast<int32_t>(wrong.size())))];
    std::string error = game_.Perform(TapCellCommand{miss.row, miss.col});
    Observe();
    return error;
}

std::string LevelPlay::TapPair(bool sure) {
    const std::vector<Cell> taps = game_.PairTaps();
    if (taps.empty()) {
        return {};
    }
    if (!sure && player_.Misses() && Game().board) {
        const int32_t misses = record_.misses;
        std::string error = TapWrongTile(taps);
        if (!error.empty() || record_.misses > misses) {
            return error;
        }
    }
    std::string error = game_.Perform(TapPairCommand{});
    Observe();
    return error;
}

std::string LevelPlay::Attempt() {
    const double think = player_.ThinkSeconds();
    const double stuck = player_.model().stuckSeconds;
    if (!WhenStuck() || think <= stuck) {
        std::string error = Think(think);
        return error.empty() && TakesTaps() ? TapPair(false) : error;
    }
    if (std::string error = Think(stuck); !error.empty() || !TakesTaps()) {
        return error;
    }
    if (Settings::SearchNum() > 0) {
        if (std::string error = Press("HintButton", record_.boostersUsed.hint); !error.empty()) {
            return error;
        }
        std::string error = Think(kHintReactionSeconds);
        return error.empty() && TakesTaps() ? TapPair(true) : error;
    }
    if (Settings::ShuffeNum() > 0) {
        // The board changes under the player, who looks again.
        return Press("ShuffleButton", record_.boostersUsed.shuffle);
    }
    std::string error = Think(think - stuck);
    return error.empty() && TakesTaps() ? TapPair(false) : error;
}

std::variant<LevelRecord, std::string> LevelPlay::Play() {
    Observe();
    const double arrival = Now();
    while (!reading_ || Game().state != GameState::EnterLevel) {
        if (Now() - arrival > kBeginPatience || !Step()) {
            return std::string{"the level did not begin"};
        }
    }
    record_.difficulty = Game().difficulty;
    record_.strategy = Game().strategy;
    record_.matchTime = Game().matchTime;
    const double start = Now();
    const double limit = Game().matchTime + kEndPatience;
    while (!Ended()) {
        if (Now() - start > limit) {
            return std::string{"the level went on past its time"};
        }
        if (!TakesTaps()) {
            if (!Step()) {
                return std::string{"the game quit"};
            }
            continue;
        }
        if (std::string error = Attempt(); !error.empty()) {
            return error;
        }
    }
    record_.won = Game().state == GameState::EndLevel;
    record_.timeUsed = RoundToMilliseconds(Now() - start);
    record_.timeLeft = record_.won ? RoundToMilliseconds(std::max(Game().remainTime, 0.0f)) : 0;
    const double end = Now();
    while (!game_.FrameOpen()) {
        if (Now() - end > kDialogPatience || !game_.Step()) {
            return std::string{"no dialog opened at the end of the level"};
        }
    }
    return record_;
}

}  // namespace

std::variant<LevelRecord, std::string> PlayLevel(SimGame& game, ModelledPlayer& player,
                                                 const RunKey& key) {
    return LevelPlay{game, player, key}.Play();
}

}  // namespace pawpair::app
