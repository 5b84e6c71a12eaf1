#include "game/flow/game_manager.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <iterator>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "game/board/base_util.h"
#include "game/board/consts.h"
#include "game/board/core_game.h"
#include "game/board/strategy_factory.h"
#include "game/common/event_type.h"
#include "game/common/report.h"
#include "game/common/scene_names.h"
#include "game/flow/board_data.h"
#include "game/flow/game_scene.h"
#include "game/flow/settings.h"
#include "game/framework/event_dispatcher.h"
#include "game/framework/scene/scene_manager.h"
#include "game/framework/singletons/world_instance.h"
#include "game/framework/ui/stack_ui.h"
#include "game/themes/theme_resource.h"

namespace pawpair {
namespace {

struct BoardSize {
    int32_t rows;
    int32_t cols;
};
// Normal boards grow over the first levels, border ring included.
constexpr BoardSize kNormalBoards[] = {{8, 7}, {8, 8}, {9, 8}, {10, 8}};
constexpr BoardSize kNormalBoardLater{11, 8};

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
    gameScene = scene;
    const auto difficulty = RequiredOption<DifficultLevel>(options, kDifficultLevelOption);
    const auto mode = RequiredOption<GameMode>(options, kGameModeOption);
    const auto saved = RequiredOption<bool>(options, kIsSavedGameOption);
    if (!difficulty || !mode || !saved) {
        return;
    }
    difficultLevel = *difficulty;
    gameMode = *mode;
    isSavedGame = *saved;
    SetupRowColOfBoard(difficultLevel);

    auto& machine = gameObject().AddComponent<CustomFSMManager<GameState>>();
    machine.Initialize(*this, false);
    fsm = machine;
    StateMachineChange = [machine = fsm](GameState next, const GeneralOptions* change) {
        if (machine) {
            machine->StateMachineChange(next, change);
        }
    };
    ChangeState(isSavedGame ? GameState::LoadSavedGame : GameState::StartGame);
}

void GameManager::SetupRowColOfBoard(DifficultLevel difficulty) {
    switch (difficulty) {
        case DifficultLevel::Tutorial:
            row = 7;
            col = 6;
            return;
        case DifficultLevel::Hard:
            row = 15;
            col = 10;
            return;
        case DifficultLevel::Normal:
            if (level >= 1 && level <= static_cast<int32_t>(std::size(kNormalBoards))) {
                row = kNormalBoards[level - 1].rows;
                col = kNormalBoards[level - 1].cols;
            } else {
                row = kNormalBoardLater.rows;
                col = kNormalBoardLater.cols;
            }
            return;
    }
}

void GameManager::NewGame() {
    if (DealLevel(KindCount())) {
        remainTime = matchTime;
    }
}

engine::Routine GameManager::LeaveForHomeWhenSwitched() {
    // The switch that brought this scene in may still run, and a switcher drops requests made
    // during a switch.
    co_await engine::WaitUntil([] {
        const framework::SceneManager* switcher = framework::SceneManager::Instance();
        return switcher == nullptr ||
               switcher->state() != framework::SceneManagerState::InTransition;
    });
    if (framework::SceneManager* switcher = framework::SceneManager::Instance()) {
        co_await switcher->LoadSceneAsync(kHomeScene);
    }
}

bool GameManager::DealLevel(int32_t kindCount) {
    std::optional<Matrix> board = DealBoard(kindCount);
    if (!board) {
        // The guided game has no other board: without its layout there is nothing to play here,
        // and the failure has been logged.
        if (difficultLevel == DifficultLevel::Tutorial) {
            engine::Routines::StartGlobal(LeaveForHomeWhenSwitched());
        }
        return false;
    }
    PlaceBoard(std::move(*board));
    currentPairCellIds = CoreGame::GetAvailablePair(*matrix);
    if (currentPairCellIds.empty()) {
        ResetMap();
    }
    SetStrategyForLevel();
    InitializeMapUI();
    return true;
}

GameStrategy GameManager::GetGameStrategy(int32_t forLevel) const {
    if (difficultLevel == DifficultLevel::Tutorial) {
        return GameStrategy::Normal;
    }
    const int32_t cycled = (std::max(forLevel, 1) - 1) % 9 + 1;
    return static_cast<GameStrategy>(cycled);
}

std::vector<Cell> GameManager::DoPair(const Cell& cell1, const Cell& cell2) {
    if (!matrix) {
        return {};
    }
    return DoPair(*matrix, cell1, cell2);
}

std::vector<Cell> GameManager::DoPair(Matrix& board, const Cell& cell1, const Cell& cell2) const {
    if (!gameStrategy) {
        return {};
    }
    return gameStrategy->DoPair(board, cell1, cell2);
}

void GameManager::ResetMap() {
    if (!matrix) {
        return;
    }
    bool mended = false;
    for (int pass = 0; pass < kMaxReshufflePasses && !mended; ++pass) {
        mended = ReshufflePass();
    }
    if (!mended) {
        Report::Warning("GameManager::ResetMap", "no pair after " +
                                                     std::to_string(kMaxReshufflePasses) +
                                                     " passes, dealing a fresh board");
        if (!ReplaceDeadBoard()) {
            Report::Error("GameManager::ResetMap", "no fresh board has a pair either");
        }
    }
    if (difficultLevel == DifficultLevel::Tutorial) {
        if (IMapUI* view = mapUI.Get()) {
            view->AutoSearch();
        }
    }
    engine::Log::Info("Reset map");
}

bool GameManager::ReshufflePass() {
    Matrix& board = *matrix;
    const int32_t lastRow = board.Rows() - 2;
    const int32_t lastCol = board.Cols() - 2;
    for (int32_t r = 1; r <= lastRow; ++r) {
        for (int32_t c = 1; c <= lastCol; ++c) {
            if (board(r, c) <= notBarrier) {
                continue;
            }
            // The partner is the first tile in row-major order that lies in a later row or a later
            // column, which includes tiles of earlier rows in later columns.
            std::optional<Cell> partner;
            for (int32_t r2 = 1; r2 <= lastRow && !partner; ++r2) {
                for (int32_t c2 = 1; c2 <= lastCol; ++c2) {
                    if (board(r2, c2) > notBarrier && (r2 > r || c2 > c)) {
                        partner = Cell{r2, c2};
                        break;
                    }
                }
            }
            if (partner && engine::Random::Range(0, 2) == 0) {
                Swap(Cell{r, c}, *partner);
            }
        }
    }
    currentPairCellIds = CoreGame::GetAvailablePair(board);
    return !currentPairCellIds.empty();
}

bool GameManager::ReplaceDeadBoard() {
    for (int deal = 0; deal < kMaxFallbackDeals; ++deal) {
        std::optional<Matrix> board = DealBoard(KindCount());
        if (!board) {
            return false;
        }
        std::map<int32_t, int32_t> pair = CoreGame::GetAvailablePair(*board);
        if (!pair.empty()) {
            PlaceBoard(std::move(*board));
            currentPairCellIds = std::move(pair);
            InitializeMapUI();
            return true;
        }
    }
    return false;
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
        ResetMap();
    }
    if (state() == GameState::ResetMap) {
        ChangeState(GameState::EnterLevel);
    }
}

void GameManager::Swap(const Cell& cell1, const Cell& cell2) {
    Matrix& board = *matrix;
    std::swap(board.At(cell1.row, cell1.col), board.At(cell2.row, cell2.col));
    if (IMapUI* view = mapUI.Get()) {
        view->SwapCard(cell1, cell2);
    }
}

std::vector<Cell> GameManager::CheckPairTwoCell(const Cell& cell1, const Cell& cell2) const {
    if (!matrix) {
        return {};
    }
    return CoreGame::GetWayBetweenTwoCell(*matrix, cell1, cell2);
}

void GameManager::UpdateGuide() {
    guide_.clear();
    if (currentPairCellIds.empty() || !matrix) {
        return;
    }
    const auto& [first, second] = *currentPairCellIds.begin();
    guide_ = BaseUtil::GetCellById(first, matrix->Rows(), matrix->Cols()).ToString() + "-" +
             BaseUtil::GetCellById(second, matrix->Rows(), matrix->Cols()).ToString();
}

void GameManager::decreaseSearchNum() {
    if (SearchNum() > 0) {
        Settings::SpendSearch(1);
    }
}

int32_t GameManager::ShuffeNum() const {
    return Settings::ShuffeNum();
}

int32_t GameManager::SearchNum() const {
    return Settings::SearchNum();
}

void GameManager::SetTimeNum(int32_t value) {
    timeNum = value;
    framework::EventDispatcher::Instance().Dispatch(EventType::TIME_CHANGE, std::any{value});
}

bool GameManager::IsPause() const {
    if (isPause) {
        return true;
    }
    const framework::StackUI* stack = framework::StackUI::Instance();
    return stack != nullptr && stack->FrameCount() != 0;
}

GameState GameManager::state() const {
    const CustomFSMManager<GameState>* machine = fsm.Get();
    return machine != nullptr ? machine->currentState() : GameState::Entry;
}

bool GameManager::HasLevelEnded() const {
    const GameState current = state();
    return current == GameState::EndLevel || current == GameState::EndGame;
}

int32_t GameManager::KindCount() const {
    return std::min(std::max(level + Consts::kindCountBase, Consts::kindCountBase), AnimalCount());
}

int32_t GameManager::AnimalCount() const {
    const ThemeResource* themes = ThemeResource::Instance();
    // Without the catalogue the board is dealt with every kind there is art for.
    return themes != nullptr ? themes->AnimalCount(level) : Consts::kindNum;
}

std::optional<Matrix> GameManager::DealBoard(int32_t kindCount) const {
    try {
        if (difficultLevel == DifficultLevel::Tutorial) {
            const BoardData* layout = BoardData::Instance();
            return layout != nullptr ? layout->Matrix() : std::nullopt;
        }
        return CoreGame::CreateMatrix(row, col, kindCount);
    } catch (const std::exception& error) {
        Report::Error("GameManager::DealBoard",
                      "no board for level " + std::to_string(level) + " : " + error.what());
        return std::nullopt;
    }
}

void GameManager::PlaceBoard(Matrix board) {
    if (matrix) {
        *matrix = std::move(board);
    } else {
        matrix = std::make_shared<Matrix>(std::move(board));
    }
}

void GameManager::SetStrategyForLevel() {
    gameStrategy = StrategyFactory::CreateInstance(GetGameStrategy(level));
}

void GameManager::InitializeMapUI() {
    ResetCache();
    if (IMapUI* view = mapUI.Get()) {
        view->Initialize(matrix, *this, static_cast<int>(GetGameStrategy(level)));
    }
    FinishMatching();
}

void GameManager::ChangeState(GameState next) {
    if (StateMachineChange) {
        StateMachineChange(next, nullptr);
    }
}

}  // namespace pawpair
