/*
 * Runs a level against the clock: the base manager deals boards and removes pairs, while the code
 * here sets the time limit, scores each pair and decides between win and loss. A limit comes from
 * the level number and, in later levels, from the limit the level still holds, so a starting limit
 * has to be in place before the first deal. Update counts down and ends the game when time is up;
 * CheckGameState ends the level on an empty board or starts a reshuffle.
 */
#include "game/flow/time_mode_manager.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/flow/settings.h"

namespace pawpair {

void TimeModeManager::Initialize(const GeneralOptions& options, GameScene& scene) {
    Level& level = mutableLevel();
    if (auto difficulty = options.Get<DifficultLevel>(kDifficultLevelOption)) {
        level.SetDifficultLevel(*difficulty);
    }
    SetTimeNum(3);
    // Chosen after the difficulty is set, because it depends on it. NewLevelTime later reads this
    // value as the previous limit: a Normal game starting at level 10 gets 135 - 5 = 130.
    level.SetMatchTime(static_cast<float>(
        level.difficultLevel() == DifficultLevel::Normal ? timeNormalMax : timeHardMax));
    GameManager::Initialize(options, scene);
}

void TimeModeManager::RegisterStateHandlers(StateHandlerTable& table) {
    GameManager::RegisterStateHandlers(table);
    table.Register("StateMachineEnter_LoadSavedGame", *this,
                   &TimeModeManager::StateMachineEnter_LoadSavedGame);
}

void TimeModeManager::NewGame() {
    SetupRowColOfBoard(difficultLevel());
    if (DealLevel(AnimalCount())) {
        mutableLevel().SetMatchTime(NewLevelTime());
    }
}

float TimeModeManager::NewLevelTime() const {
    const int32_t number = level().level();
    // The limit of the level played before, or the starting limit.
    const float previous = level().matchTime();
    switch (difficultLevel()) {
        case DifficultLevel::Normal:
            if (number >= 1 && number <= 9) {
                return static_cast<float>(GetTimeNormal(number));
            }
            if (number >= 10) {
                // Played through from level 9, the limit runs 195, 190, 185 and reaches the floor
                // of 90 at level 30.
                return std::max(previous - kNormalStep, static_cast<float>(timeNormalMin));
            }
            return timeNormalMax;
        case DifficultLevel::Hard:
            if (number >= 10) {
                return std::max(previous - kHardStep, static_cast<float>(timeHardMin));
            }
            return previous;
        case DifficultLevel::Tutorial:
            return kTutorialTime;
    }
    return previous;
}

float TimeModeManager::ResumedLevelTime() const {
    return static_cast<float>(
        difficultLevel() == DifficultLevel::Normal ? GetTimeNormal(level().level()) : timeHardMax);
}

int32_t TimeModeManager::GetTimeNormal(int32_t forLevel) {
    static constexpr int32_t kFirstLevels[] = {240, 225, 210, 210};
    if (forLevel >= 1 && forLevel <= 4) {
        return kFirstLevels[forLevel - 1];
    }
    if (forLevel >= 5 && forLevel <= 9) {
        return 195;
    }
    return timeNormalMax;
}

std::vector<Cell> TimeModeManager::DoPair(const Cell& cell1, const Cell& cell2) {
    std::vector<Cell> moved = GameManager::DoPair(cell1, cell2);
    mutableLevel().AddScore(level().increaseScore());
    return moved;
}

void TimeModeManager::CheckGameState() {
    if (!level().matrix() || HasLevelEnded()) {
        return;
    }
    // The win is tested first: a cleared board has no pair left either and would otherwise be
    // reshuffled.
    if (IsWin()) {
        ChangeState(GameState::EndLevel);
        return;
    }
    if (level().currentPairCellIds().empty()) {
        // Stopping the earlier routine keeps two reshuffles from running on one board.
        resetMapRoutine.Stop();
        resetMapRoutine = engine::Routines::Start(*this, ResetMapWithNotice());
    }
    UpdateGuide();
}

void TimeModeManager::NextLevel() {
    // Raised before the deal, since NewLevelTime picks the limit by this number.
    mutableLevel().SetLevel(level().level() + 1);
    NewGame();
    ChangeState(GameState::EnterLevel);
}

bool TimeModeManager::IsWin() const {
    return level().IsWin();
}

void TimeModeManager::StateMachineEnter_LoadSavedGame(GameState, const GeneralOptions*) {
    if (!ResumeSavedLevel()) {
        return;
    }
    // Replaces the three boosters that Initialize handed out.
    SetTimeNum(Settings::TimeNum());
    mutableLevel().SetMatchTime(ResumedLevelTime());
    if (DealBoard(KindCount())) {
        InitializeMapUI();
    }
    ChangeState(GameState::EnterLevel);
}

void TimeModeManager::Update() {
    if (!HasStarted() || HasLevelEnded() || IsPause()) {
        return;
    }
    if (mutableLevel().Tick(engine::Time::deltaTime())) {
        if (IMapUI* view = mapUI()) {
            view->UpdateCountDownBar(level().remainTime() / level().matchTime());
        }
    } else if (state() != GameState::EndGame) {
        ChangeState(GameState::EndGame);
    }
}

}  // namespace pawpair
