#pragma once

#include <any>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/random_streams.h"
#include "engine/core/world.h"
#include "engine/routine/routine.h"
#include "engine/routine/routines.h"
#include "game/audio/audio_test_support.h"
#include "game/board/base_util.h"
#include "game/board/matrix_test_support.h"
#include "game/board/core_game.h"
#include "game/common/difficult_level.h"
#include "game/common/event_type.h"
#include "game/common/game_mode.h"
#include "game/common/general_options.h"
#include "game/flow/game_manager.h"
#include "game/flow/i_map_ui.h"
#include "game/flow/time_mode_manager.h"
#include "game/flow/time_mode_scene.h"
#include "game/framework/event_dispatcher.h"
#include "game/framework/ui/stack_ui.h"
#include "game/level/level.h"

namespace pawpair::testing {

// What tests set on a running game directly, where play would reach it only slowly: its level
// (the number, the score, the clock, a board laid by hand).
struct GameManagerRig {
    static Level& LevelOf(GameManager& manager) { return manager.level_; }
};

inline Level& LevelOf(GameManager& manager) {
    return GameManagerRig::LevelOf(manager);
}

// A board view that draws nothing: it keeps the matrix it is given and records every call, and
// every LEVEL_END while it is enabled.
class RecordingMapUI final : public IMapUI {
  public:
    void Initialize(std::shared_ptr<const Matrix> board, GameManager&, int gameStrategy) override {
        matrix = std::move(board);
        strategies.push_back(gameStrategy);
    }
    void SwapCard(const Cell& cell1, const Cell& cell2) override {
        swaps.emplace_back(cell1, cell2);
    }
    void AutoSearch() override { ++autoSearches; }
    void UpdateCountDownBar(float fill) override {
        lastFill = fill;
        ++barUpdates;
    }

    std::shared_ptr<const Matrix> matrix;
    std::vector<int> strategies;  // one per Initialize
    std::vector<std::pair<Cell, Cell>> swaps;
    int autoSearches = 0;
    std::vector<LevelEnd> ends;  // one per LEVEL_END
    int wins = 0;
    int losses = 0;
    int barUpdates = 0;
    float lastFill = 0;

  protected:
    void OnEnable() override {
        framework::EventDispatcher::Instance().AddListener(EventType::LEVEL_END, this,
                                                           &RecordingMapUI::OnLevelEnd, 0);
    }
    void OnDisable() override {
        framework::EventDispatcher::Instance().RemoveListener(EventType::LEVEL_END, this,
                                                              &RecordingMapUI::OnLevelEnd);
    }

  private:
    void OnLevelEnd(EventType, const std::any& data) {
        if (const auto* end = std::any_cast<LevelEnd>(&data)) {
            ends.push_back(*end);
            ++(end->won ? wins : losses);
        }
    }
};

// The run's seed of the test worlds.
inline constexpr uint64_t kDealSeed = 7;

// The launch options a home scene passes.
inline GeneralOptions LaunchOptions(DifficultLevel difficulty, bool isSavedGame) {
    GeneralOptions options;
    options.Set(GameManager::kDifficultLevelOption, difficulty);
    options.Set(GameManager::kGameModeOption, GameMode::Time);
    options.Set(GameManager::kIsSavedGameOption, isSavedGame);
    return options;
}

// The time mode's scene without drawing: the controller on "TimeModeScene", the manager, the
// recording board view and a frame stack, in a world with a fresh store and the game's sounds.
class FlowWorld : public AudioWorld {
  public:
    FlowWorld() {
        // The same boards in every run of a test.
        driver.world().Service<engine::RandomStreams>().Seed(kDealSeed);
        if (const SoundManager* sounds = SoundManager::Instance()) {
            RegisterCatalogueClips(*sounds);
        }
        auto root = engine::GameObject::Create("TimeModeScene");
        scene = &root->AddComponent<TimeModeScene>();
        manager = &root->CreateChild("TimeModeManager").AddComponent<TimeModeManager>();
        view = &root->CreateChild("MapUI").AddComponent<RecordingMapUI>();
        stack = &root->CreateChild("StackUI").AddComponent<framework::StackUI>();
        scene->gameManager = *manager;
        manager->SetMapUI(*view);
        driver.world().activeScene().AddRoot(std::move(root));
    }

    // As the scene switcher does once the scene is in.
    void Launch(DifficultLevel difficulty, bool isSavedGame = false) {
        engine::Routines::StartGlobal(scene->Initialize(LaunchOptions(difficulty, isSavedGame)));
    }

    void Step(int frames = 1) { driver.RunFrames(frames); }

    TimeModeScene* scene = nullptr;
    TimeModeManager* manager = nullptr;
    RecordingMapUI* view = nullptr;
    framework::StackUI* stack = nullptr;
};

// What LEVEL_END carries for a won Normal level.
inline std::any WinOf(int32_t level, int32_t paid = 0) {
    return LevelEnd{
        .won = true, .paid = paid, .level = level, .difficulty = DifficultLevel::Normal};
}

// Boards laid by hand.
using ::pawpair::BoardOf;

// The first available pair of the manager's board, as the board view would find it tapped.
inline std::optional<std::pair<Cell, Cell>> AvailablePair(const GameManager& manager) {
    const std::shared_ptr<const Matrix> board = manager.level().matrix();
    const auto pair = CoreGame::GetAvailablePair(*board);
    if (pair.empty()) {
        return std::nullopt;
    }
    const int32_t rows = board->Rows();
    const int32_t cols = board->Cols();
    return std::pair{BaseUtil::GetCellById(pair.begin()->first, rows, cols),
                     BaseUtil::GetCellById(pair.begin()->second, rows, cols)};
}

// Plays a pair the way the board view does, with no removal animation: TryMatch, then
// FinishMatching. False when the level takes no tap or the board has no pair.
inline bool PlayPairNow(GameManager& manager) {
    if (manager.state() != GameState::EnterLevel || manager.IsPause()) {
        return false;
    }
    const auto pair = AvailablePair(manager);
    if (!pair || !manager.TryMatch(pair->first, pair->second)) {
        return false;
    }
    manager.FinishMatching();
    return true;
}

// A player that takes the first available pair whenever the level takes taps, with the board
// view's removal timing: the pair is applied at once, the tiles are gone after kRemovalSeconds,
// and three frames later the state is checked and the level takes taps again.
class PairBot final : public engine::Component {
  public:
    static constexpr float kRemovalSeconds = 0.3f;

    engine::WeakRef<GameManager> manager;
    int pairs = 0;

  protected:
    void Update() override {
        GameManager* game = manager.Get();
        if (busy_ || game == nullptr || game->state() != GameState::EnterLevel || game->IsPause()) {
            return;
        }
        const auto pair = AvailablePair(*game);
        if (!pair) {
            return;
        }
        if (!game->TryMatch(pair->first, pair->second)) {
            return;
        }
        busy_ = true;
        ++pairs;
        engine::Routines::Start(*this, Removal(manager));
    }

  private:
    engine::Routine Removal(engine::WeakRef<GameManager> game) {
        co_await engine::WaitSeconds(kRemovalSeconds);
        for (int frame = 0; frame < 3; ++frame) {
            co_await engine::NextFrame();
        }
        if (game) {
            game->FinishMatching();
        }
        busy_ = false;
    }

    bool busy_ = false;
};

}  // namespace pawpair::testing
