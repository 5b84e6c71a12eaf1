#include "game/flow/time_mode_manager.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/board/core_game.h"
#include "game/common/saturating.h"
#include "game/flow/settings.h"

namespace pawpair {

void TimeModeManager::Initialize(const GeneralOptions& options, GameScene& scene) {
    if (auto difficulty = options.Get<DifficultLevel>(kDifficultLevelOption)) {
        difficultLevel = *difficulty;
    }
    SetTimeNum(3);
    matchTime =
        static_cast<float>(difficultLevel == DifficultLevel::Normal ? timeNormalMax : timeHardMax);
    GameManager::Initialize(options, scene);
}

void TimeModeManager::RegisterStateHandlers(StateHandlerTable& table) {
    GameManager::RegisterStateHandlers(table);
    table.Register("StateMachineEnter_LoadSavedGame", *this,
                   &TimeModeManager::StateMachineEnter_LoadSavedGame);
}

void TimeModeManager::NewGame() {
    SetupRowColOfBoard(difficultLevel);
    if (DealLevel(AnimalCount())) {
        matchTime = NewLevelTime();
        remainTime = matchTime;
    }
}

float TimeModeManager::NewLevelTime() const {
    switch (difficultLevel) {
        case DifficultLevel::Normal:
            if (level >= 1 && level <= 9) {
                return static_cast<float>(GetTimeNormal(level));
            }
            if (level >= 10) {
                return std::max(matchTime - kNormalStep, static_cast<float>(timeNormalMin));
            }
            return timeNormalMax;
        case DifficultLevel::Hard:
            if (level >= 10) {
                return std::max(matchTime - kHardStep, static_cast<float>(timeHardMin));
            }
            return matchTime;
        case DifficultLevel::Tutorial:
            return kTutorialTime;
    }
    return matchTime;
}

float TimeModeManager::ResumedLevelTime() const {
    return static_cast<float>(difficultLevel == DifficultLevel::Normal ? GetTimeNormal(level)
                                                                       : timeHardMax);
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
    score = SaturatingAdd(score, increaseScore);
    return moved;
}

void TimeModeManager::CheckGameState() {
    if (!matrix || HasLevelEnded()) {
        return;
    }
    if (IsWin()) {
        ChangeState(GameState::EndLevel);
        return;
    }
    currentPairCellIds = CoreGame::GetAvailablePair(*matrix);
    if (currentPairCellIds.empty()) {
        resetMapRoutine.Stop();
        resetMapRoutine = engine::Routines::Start(*this, ResetMapWithNotice());
    }
    UpdateGuide();
}

void TimeModeManager::NextLevel() {
    level = level + 1;
    NewGame();
    ChangeState(GameState::EnterLevel);
}

bool TimeModeManager::IsWin() const {
    if (!matrix) {
        return false;
    }
    for (int32_t r = 0; r < matrix->Rows(); ++r) {
        for (int32_t c = 0; c < matrix->Cols(); ++c) {
            if ((*matrix)(r, c) > 0) {
                return false;
            }
        }
    }
    return true;
}

void TimeModeManager::StateMachineEnter_LoadSavedGame(GameState, const GeneralOptions*) {
    if (!ResumeSavedLevel()) {
        return;
    }
    SetTimeNum(Settings::TimeNum());
    matchTime = ResumedLevelTime();
    remainTime = matchTime;
    engine::Rng random = NextDeal();
    if (std::optional<Matrix> board = DealBoard(KindCount(), random)) {
        PlaceBoard(std::move(*board));
        if (CoreGame::GetAvailablePair(*matrix).empty()) {
            ResetMap(random);
        }
        InitializeMapUI();
        currentPairCellIds = CoreGame::GetAvailablePair(*matrix);
    }
    ChangeState(GameState::EnterLevel);
}

void TimeModeManager::Update() {
    if (!HasStarted() || HasLevelEnded() || IsPause()) {
        return;
    }
    remainTime = remainTime - engine::Time::deltaTime();
    if (remainTime > 0) {
        if (IMapUI* view = mapUI.Get()) {
            view->UpdateCountDownBar(remainTime / matchTime);
        }
    } else if (state() != GameState::EndGame) {
        ChangeState(GameState::EndGame);
    }
}

}  // namespace pawpair
