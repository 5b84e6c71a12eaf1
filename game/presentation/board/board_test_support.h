#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/camera/camera.h"
#include "engine/camera/screen.h"
#include "engine/core/game_object.h"
#include "engine/core/random_streams.h"
#include "engine/physics/box_collider.h"
#include "engine/render/line_renderer.h"
#include "engine/render/model_renderer.h"
#include "engine/resources/resources.h"
#include "engine/routine/routines.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/audio/audio_test_support.h"
#include "game/flow/flow_test_support.h"
#include "game/flow/settings.h"
#include "game/flow/time_mode_manager.h"
#include "game/flow/time_mode_scene.h"
#include "game/framework/ui/stack_ui.h"
#include "game/presentation/board/camera_controller.h"
#include "game/presentation/board/item_info.h"
#include "game/presentation/board/map_ui.h"
#include "game/presentation/board/square_view.h"
#include "game/presentation/dialogs/lose_ui.h"
#include "game/presentation/dialogs/tutorial_win_ui.h"
#include "game/presentation/dialogs/win_ui.h"
#include "game/themes/theme_resource.h"

namespace pawpair::testing {

inline constexpr const char* kTestTile = "Test/Square";
// How far apart two world positions on the board may be and still count as the same place.
inline constexpr float kNear = 1e-4f;

// A tile shaped as the board expects one, and models named after their paths, so a test can tell
// which model a tile shows: "Models/Animals/<kind>" for tiles a test sets itself, and every model
// of the shipped themes.
inline void RegisterTestTiles() {
    engine::Resources::RegisterTemplate(kTestTile, [] {
        auto root = engine::GameObject::Create("Square");
        root->AddComponent<engine::BoxCollider>();
        root->AddComponent<ItemInfo>();
        auto& view = root->AddComponent<SquareView>();
        view.parent = root->CreateChild("Pivot").CreateChild("Model");
        auto& effect = root->CreateChild("Effect");
        effect.SetActive(false);
        view.effect = effect;
        return root;
    });
    auto registerModel = [](const std::string& path) {
        engine::Resources::RegisterTemplate(path, [path] {
            auto model = engine::GameObject::Create(path);
            model->AddComponent<engine::ModelRenderer>();
            return model;
        });
    };
    for (int kind = 0; kind < 32; ++kind) {
        registerModel("Models/Animals/" + std::to_string(kind));
    }
    if (const ThemeResource* themes = ThemeResource::Instance()) {
        for (const Theme& theme : themes->Themes()) {
            for (const TileData& entry : theme.sprites) {
                registerModel(entry.model);
            }
        }
    }
}

// The level's end dialogs as bare frames, at the paths the frame stack builds them from.
inline void RegisterTestDialogs() {
    engine::Resources::RegisterTemplate("WinUI/WinUI", [] {
        auto root = engine::GameObject::Create("WinUI");
        root->AddComponent<WinUI>();
        return root;
    });
    engine::Resources::RegisterTemplate("LoseUI/LoseUI", [] {
        auto root = engine::GameObject::Create("LoseUI");
        root->AddComponent<LoseUI>();
        return root;
    });
    engine::Resources::RegisterTemplate("TutorialWinUI/TutorialWinUI", [] {
        auto root = engine::GameObject::Create("TutorialWinUI");
        root->AddComponent<TutorialWinUI>();
        return root;
    });
}

// The time mode's scene with the real board view: the manager, the board root with its labels,
// line, countdown bar and hint markers, the main camera with its fitter, a frame stack; nothing
// is drawn.
class BoardWorld : public AudioWorld {
  public:
    BoardWorld() {
        // The same boards in every run of a test.
        driver.world().Service<engine::RandomStreams>().Seed(kDealSeed);
        if (const SoundManager* sounds = SoundManager::Instance()) {
            RegisterCatalogueClips(*sounds);
        }
        RegisterTestTiles();
        RegisterTestDialogs();
        Settings::SetSaveMode(0);
        auto root = engine::GameObject::Create("TimeModeScene");
        scene = &root->AddComponent<TimeModeScene>();
        manager = &root->CreateChild("TimeModeManager").AddComponent<TimeModeManager>();
        auto& board = root->CreateChild("MapUI");
        board.transform().SetLocalPosition({3, 2, 0});
        view = &board.AddComponent<MapUI>();
        view->tileTemplate = engine::Resources::LoadTemplate(kTestTile);
        view->LevelText = root->CreateChild("LevelText").AddComponent<engine::Text>();
        view->ScoreText = root->CreateChild("ScoreText").AddComponent<engine::Text>();
        view->countdownText = root->CreateChild("CountdownText").AddComponent<engine::Text>();
        view->countDownBar = root->CreateChild("CountDownBar").AddComponent<engine::Image>();
        // In the board root's space, where the grid places are.
        auto& path = board.CreateChild("Line");
        view->line = path.AddComponent<engine::LineRenderer>();
        view->line->SetUseWorldSpace(false);
        path.SetActive(false);
        view->firstTarget = board.CreateChild("FirstTarget");
        view->secondTarget = board.CreateChild("SecondTarget");
        auto& eye = root->CreateChild("Main Camera");
        eye.transform().SetLocalPosition({0, 0, -50});
        camera = &eye.AddComponent<engine::Camera>();
        fitter = &eye.AddComponent<CameraController>();
        stack = &root->CreateChild("StackUI").AddComponent<framework::StackUI>();
        scene->gameManager = *manager;
        manager->SetMapUI(*view);
        driver.world().activeScene().AddRoot(std::move(root));
    }

    // Starts a game and steps frames until its first board is laid out, at most a second.
    void Launch(DifficultLevel difficulty) {
        engine::Routines::StartGlobal(scene->Initialize(LaunchOptions(difficulty, false)));
        for (int frame = 0; frame < 60 && view->cells().empty(); ++frame) {
            driver.RunFrames(1);
        }
    }

    // Lays `board` out in place of the level's, with the manager applying `strategy`, and waits
    // for the camera to settle on it.
    void ShowBoard(const Matrix& board, GameStrategy strategy = GameStrategy::Normal) {
        Level& level = LevelOf(*manager);
        level.PlaceBoard(board);
        level.SetStrategy(strategy);
        // As the manager lays out a board of its own.
        manager->ResetCache();
        view->Initialize(level.matrix(), *manager, static_cast<int>(strategy));
        manager->FinishMatching();
        driver.RunSeconds(1);
    }

    // Presses and releases the pointer on the cell's tile; the press is seen in the first of the
    // two frames run.
    void Tap(int32_t cellRow, int32_t cellCol) {
        const auto point = view->CellScreenPoint(cellRow, cellCol);
        TapAt(point.value_or(engine::Vector2{-1000, -1000}));
    }
    void TapAt(engine::Vector2 point) {
        driver.PostPointer(engine::PointerPhase::Down, point);
        driver.RunFrames(1);
        driver.PostPointer(engine::PointerPhase::Up, point);
        driver.RunFrames(1);
    }

    // Frames until the level takes taps again, at most two seconds; how many ran.
    int StepUntilEnterLevel() {
        int frames = 0;
        while (frames < 120 && manager->state() != GameState::EnterLevel) {
            driver.RunFrames(1);
            ++frames;
        }
        return frames;
    }

    TimeModeScene* scene = nullptr;
    TimeModeManager* manager = nullptr;
    MapUI* view = nullptr;
    framework::StackUI* stack = nullptr;
    engine::Camera* camera = nullptr;
    CameraController* fitter = nullptr;
};

}  // namespace pawpair::testing
