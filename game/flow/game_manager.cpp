#include "game/flow/game_manager.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <iterator>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/board/base_util.h"
#include "game/board/consts.h"
#include "game/common/event_type.h"
#include "game/common/report.h"
#include "game/common/scene_names.h"
#include "game/flow/board_data.h"
#include "game/flow/game_scene.h"
#include "game/flow/level_streams.h"
#include "game/flow/settings.h"
#include "game/framework/event_dispatcher.h"
#include "game/framework/scene/scene_manager.h"
#include "game/framework/singletons/world_instance.h"
#include "game/framework/ui/stack_ui.h"
#include "game/services/analytics.h"
#include "game/themes/theme_resource.h"

namespace pawpair {
namespace {

// Both counts include the border, so the playable area is two smaller each way: {8, 7} leaves 6 x
// 5 = 30 cells and {11, 8} leaves 9 x 6 = 54.
struct BoardSize {
    int32_t rows;
    int32_t cols;
};
// Normal boards grow over the first levels, border ring included.
constexpr BoardSize kNormalBoards[] = {{8, 7}, {8, 8}, {9, 8}, {10, 8}};
constexpr BoardSize kNormalBoardLater{11, 8};

// Reports a missing option but leaves the decision to stop to the caller, which can therefore read
// all its options first and have each missing one logged in a single run.
template <class T>
std::optional<T> RequiredOption(const GeneralOptions& options, const char* key) {
    std::optional<T> value = options.Get<T>(key);
    if (!value) {
        Report::Error("GameManager::Initialize",
                      std::string{"launch option \""} + key + "\" missing");
    }
    return value;
}

}  // namespace

GameManager* GameManager::Instance() {
    return framework::FoundInstance<GameManager>();
}

void GameManager::Awake() {
    engine::Application::SetVSyncCount(0);
    engine::Application::SetTargetFrameRate(60);
}

void GameManager::Initialize(const GeneralOptions& options, GameScene& scene) {
    gameScene_ = scene;
    const auto difficulty = RequiredOption<DifficultLevel>(options, kDifficultLevelOption);
    const auto mode = RequiredOption<GameMode>(options, kGameModeOption);
    const auto saved = RequiredOption<bool>(options, kIsSavedGameOption);
    if (!difficulty || !mode || !saved) {
        return;
    }
    level_.SetDifficultLevel(*difficulty);
    gameMode_ = *mode;
    isSavedGame_ = *saved;
    SetupRowColOfBoard(difficultLevel());

    auto& machine = gameObject().AddComponent<CustomFSMManager<GameState>>();
    machine.Initialize(*this, false);
    fsm_ = machine;
    stateMachineChange_ = [machine = fsm_](GameState next, const GeneralOptions* change) {
        if (machine) {
            machine->StateMachineChange(next, change);
        }
    };
    ChangeState(isSavedGame_ ? GameState::LoadSavedGame : GameState::StartGame);
}

void GameManager::SetupRowColOfBoard(DifficultLevel difficulty) {
    const int32_t level = level_.level();
    switch (difficulty) {
        case DifficultLevel::Tutorial:
            row_ = 7;
            col_ = 6;
            return;
        case DifficultLevel::Hard:
            row_ = 15;
            col_ = 10;
            return;
        case DifficultLevel::Normal:
            if (level >= 1 && level <= static_cast<int32_t>(std::size(kNormalBoards))) {
                row_ = kNormalBoards[level - 1].rows;
                col_ = kNormalBoards[level - 1].cols;
            } else {
                row_ = kNormalBoardLater.rows;
                col_ = kNormalBoardLater.cols;
            }
            return;
    }
}

void GameManager::NewGame() {
    if (DealLevel(KindCount())) {
        level_.SetMatchTime(level_.matchTime());
    }
}

engine::Routine GameManager::LeaveForHomeWhenSwitched() {
    // The switch that brought this scene in may still run, and a switcher drops requests made
    // during a switch.
    co_await engine::WaitUntil([] {
        // Having no switcher also ends the wait, since otherwise the routine would never finish.
        // The instance is looked up again afterwards because it may have changed while waiting.
        const framework::SceneManager* switcher = framework::SceneManager::Instance();
        return switcher == nullptr ||
               switcher->state() != framework::SceneManagerState::InTransition;
    });
    if (framework::SceneManager* switcher = framework::SceneManager::Instance()) {
        co_await switcher->LoadSceneAsync(kHomeScene);
    }
}

bool GameManager::DealLevel(int32_t kindCount) {
    if (!DealBoard(kindCount)) {
        // The guided game has no other board: without its layout there is nothing to play here,
        // and the failure has been logged.
        if (difficultLevel() == DifficultLevel::Tutorial) {
            engine::Routines::StartGlobal(LeaveForHomeWhenSwitched());
        }
        return false;
    }
    SetStrategyForLevel();
    InitializeMapUI();
    return true;
}

bool GameManager::DealBoard(int32_t kindCount) {
    std::optional<LevelDeal> deal;
    if (difficultLevel() != DifficultLevel::Tutorial) {
        deal = LevelDeal::Random(row_, col_, kindCount);
    } else if (const BoardData* layout = BoardData::Instance()) {
        if (std::optional<Matrix> board = layout->Matrix()) {
            deal = LevelDeal::Layout(std::move(*board));
        }
    }
    if (!deal) {
        return false;  // BoardData has said why
    }
    std::optional<Reshuffle> reshuffled;
    try {
        reshuffled = level_.Deal(*deal);
    } catch (const std::exception& error) {
        Report::Error(
            "GameManager::DealBoard",
            "no board for level " + std::to_string(level_.level()) + " : " + error.what());
        return false;
    }
    // The view lays the board out afresh, so the swaps of a deal need no showing.
    if (reshuffled) {
        ReportReshuffle(*reshuffled);
    }
    return true;
}

GameStrategy GameManager::GetGameStrategy(int32_t forLevel) const {
    if (difficultLevel() == DifficultLevel::Tutorial) {
        return GameStrategy::Normal;
    }
    const int32_t cycled = (std::max(forLevel, 1) - 1) % 9 + 1;
    return static_cast<GameStrategy>(cycled);
}

std::vector<Cell> GameManager::DoPair(const Cell& cell1, const Cell& cell2) {
    return level_.DoPair(cell1, cell2);
}

std::vector<Cell> GameManager::DoPair(Matrix& board, const Cell& cell1, const Cell& cell2) const {
    return level_.DoPair(board, cell1, cell2);
}

void GameManager::ResetMap() {
    if (!level_.matrix()) {
        return;
    }
    ShowReshuffle(level_.ResetMap());
}

void GameManager::ShowReshuffle(const Reshuffle& shuffle) {
    if (shuffle.end == Reshuffle::End::Redealt) {
        ReportReshuffle(shuffle);
        InitializeMapUI();
        return;
    }
    if (IMapUI* view = mapUI_.Get()) {
        for (const auto& [cell1, cell2] : shuffle.swaps) {
            view->SwapCard(cell1, cell2);
        }
    }
    ReportReshuffle(shuffle);
}

void GameManager::ReportReshuffle(const Reshuffle& shuffle) const {
    if (shuffle.end != Reshuffle::End::Mended) {
        Report::Warning("GameManager::ResetMap", "no pair after " +
                                                     std::to_string(Level::kMaxReshufflePasses) +
                                                     " passes, dealing a fresh board");
    }
    if (shuffle.end == Reshuffle::End::Failed) {
        Report::Error("GameManager::ResetMap", "no fresh board has a pair either");
    }
    if (difficultLevel() == DifficultLevel::Tutorial) {
        if (IMapUI* view = mapUI_.Get()) {
            view->AutoSearch();
        }
    }
    engine::Log::Info("Reset map");
}

namespace {

// Raises RESET_MAP_NOTICE with true while it lives and with false when it goes, however the wait
// ends: by the reshuffle, by a level that ended meanwhile, or by its routine being stopped. It
// keeps the manager's world, which outlives the manager and its routines, so that the end goes
// to that world's listeners whichever world is newest then.
class ResetMapNotice {
  public:
    explicit ResetMapNotice(engine::World& world) : world_{world} { Raise(true); }
    ~ResetMapNotice() { Raise(false); }
    // A copy would raise the closing false a second time when it is destroyed.
    ResetMapNotice(const ResetMapNotice&) = delete;
    ResetMapNotice& operator=(const ResetMapNotice&) = delete;

  private:
    void Raise(bool shown) {
        world_.Service<framework::EventDispatcher>().Dispatch(EventType::RESET_MAP_NOTICE, shown);
    }

    engine::World& world_;
};

}  // namespace

engine::Routine GameManager::ResetMapWithNotice() {
    // The state changes before the wait because the condition below treats any state but ResetMap
    // as the end. Without a state machine state() stays Entry, so the routine leaves without
    // reshuffling.
    ChangeState(GameState::ResetMap);
    {
        const ResetMapNotice notice{engine::WorldOf(*this)};
        // The wait ends early when the level leaves ResetMap (the time ran out, a fresh board was
        // dealt), so that the notice goes with it. The tolerance absorbs the rounding of summed
        // frame times, as a wait of seconds does.
        const double until = engine::Time::time() + kResetMapNoticeSeconds - 1e-4;
        const std::function<bool()> over = [this, until] {
            return state() != GameState::ResetMap || engine::Time::time() >= until;
        };
        co_await engine::WaitUntil(over);
        // A lost level keeps its state and its board.
        if (state() != GameState::ResetMap) {
            co_return;
        }
        // Runs while the notice is still alive, so listeners hear false only after the tiles have
        // moved, and before the level returns to EnterLevel.
        ResetMap();
    }
    // Checked again because ResetMap can deal a replacement board, and the FinishMatching that
    // follows may already have moved the level to another state.
    if (state() == GameState::ResetMap) {
        ChangeState(GameState::EnterLevel);
    }
}

void GameManager::Swap(const Cell& cell1, const Cell& cell2) {
    level_.Swap(cell1, cell2);
    if (IMapUI* view = mapUI_.Get()) {
        view->SwapCard(cell1, cell2);
    }
}

std::vector<Cell> GameManager::CheckPairTwoCell(const Cell& cell1, const Cell& cell2) const {
    return level_.CheckPairTwoCell(cell1, cell2);
}

void GameManager::UpdateGuide() {
    guide_.clear();
    if (const auto pair = level_.HintPair()) {
        guide_ = pair->first.ToString() + "-" + pair->second.ToString();
    }
}

void GameManager::decreaseSearchNum() {
    level_.decreaseSearchNum();
}

int32_t GameManager::ShuffeNum() const {
    return Settings::ShuffeNum();
}

int32_t GameManager::SearchNum() const {
    return Settings::SearchNum();
}

bool GameManager::IsPause() const {
    // A held world (the window out of focus, a video) runs no game time, so a pair tapped then
    // would stay half removed until it is let go.
    if (isPause_ || engine::Application::isPaused()) {
        return true;
    }
    const framework::StackUI* stack = framework::StackUI::Instance();
    return stack != nullptr && stack->FrameCount() != 0;
}

GameState GameManager::state() const {
    const CustomFSMManager<GameState>* machine = fsm_.Get();
    return machine != nullptr ? machine->currentState() : GameState::Entry;
}

void GameManager::StateMachineChange(GameState next, const GeneralOptions* options) {
    if (stateMachineChange_) {
        stateMachineChange_(next, options);
    }
}

void GameManager::ChangeState(GameState next) {
    StateMachineChange(next, nullptr);
}

bool GameManager::HasLevelEnded() const {
    const GameState current = state();
    return current == GameState::EndLevel || current == GameState::EndGame;
}

int32_t GameManager::KindCount() const {
    return std::min(std::max(level_.level() + Consts::kindCountBase, Consts::kindCountBase),
                    AnimalCount());
}

int32_t GameManager::AnimalCount() const {
    const ThemeResource* themes = ThemeResource::Instance();
    // Without the catalogue the board is dealt with every kind there is art for.
    return themes != nullptr ? themes->AnimalCount(level_.level()) : Consts::kindNum;
}

engine::Rng GameManager::NextDeal(DifficultLevel difficulty, int32_t forLevel) {
    return engine::WorldOf(*this).Service<LevelStreams>().NextDeal(difficulty, forLevel);
}

void GameManager::SetStrategyForLevel() {
    level_.SetStrategy(GetGameStrategy(level_.level()));
}

void GameManager::InitializeMapUI() {
    // An end not yet shown belonged to the board that goes now.
    levelEnd_.Stop();
    ResetCache();
    if (IMapUI* view = mapUI_.Get()) {
        view->Initialize(level_.matrix(), *this, static_cast<int>(GetGameStrategy(level_.level())));
    }
    Analytics::LevelStart(difficultLevel(), level_.level());
    FinishMatching();
}

}  // namespace pawpair
