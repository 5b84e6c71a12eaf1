/*
 * Checks how the board view lays out a matrix as tiles and keeps them in step with it afterwards.
 * A board goes into the level first and is then handed to Initialize, which builds one tile per
 * interior cell and announces the board. The later tests change that layout through swaps,
 * refills, themes and a new level, and compare kind, model, place and visibility. Cells are
 * counted from the lower left and the outer ring has no tiles, so a board of R by C has (R - 2) *
 * (C - 2) of them.
 */
#include "game/presentation/board/map_ui.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "engine/sdk/analytics/json_lines_analytics.h"
#include "game/board/base_util.h"
#include "game/common/event_type.h"
#include "game/common/game_state.h"
#include "game/framework/event_dispatcher.h"
#include "game/presentation/board/board_test_support.h"
#include "game/themes/theme_resource.h"

#include <nlohmann/json.hpp>

namespace pawpair {
namespace {

using testing::BoardOf;
using testing::kNear;

// An empty name stands for a tile without a view or without a model.
std::string ModelOf(const engine::GameObject& tile) {
    const auto* view = tile.GetComponent<SquareView>();
    return view != nullptr && view->modelInstance ? view->modelInstance->name() : "";
}

// Must be called with a tile: ItemInfo is read without a null check.
int32_t TypeOf(const engine::GameObject& tile) {
    return tile.GetComponent<ItemInfo>()->type;
}

// Does not launch a level by itself. A test either calls Launch for a real level or Show for a
// small board of its own.
class BoardLayout : public ::testing::Test, protected testing::BoardWorld {
  protected:
    // Lays `board` out as the manager would for its current level.
    void Show(const Matrix& board) {
        // The board is placed first because the view is given the level's own matrix, not `board`.
        testing::LevelOf(*manager).PlaceBoard(board);
        view->Initialize(manager->level().matrix(), *manager, 1);
    }

    std::vector<engine::GameObject*> Tiles() const {
        std::vector<engine::GameObject*> tiles;
        // The `true` includes inactive children, so the tiles of empty cells are counted too.
        for (SquareView* tile : view->gameObject().GetComponentsInChildren<SquareView>(true)) {
            tiles.push_back(&tile->gameObject());
        }
        return tiles;
    }
};

TEST_F(BoardLayout, TheTutorialBoardHasOneNamedTileAtItsGridPlacePerInteriorCell) {
    Launch(DifficultLevel::Tutorial);
    ASSERT_EQ(view->rowNum(), 7);
    ASSERT_EQ(view->colNum(), 6);
    // Cells are 4.8 apart and centred on the root: six columns span 5 * 4.8 = 24, so the first is
    // at -12, and seven rows span 28.8, so the first is at -14.4.
    EXPECT_NEAR(view->cellsPos()[0][0].x, -12.0f, kNear);
    EXPECT_NEAR(view->cellsPos()[0][0].y, -14.4f, kNear);

    std::set<std::string> names;
    for (engine::GameObject* tile : Tiles()) {
        names.insert(tile->name());
        const auto* at = tile->GetComponent<SquareView>();
        const engine::Vector2 place = view->cellsPos()[at->row][at->col];
        EXPECT_NEAR(tile->transform().localPosition().x, place.x, kNear) << tile->name();
        EXPECT_NEAR(tile->transform().localPosition().y, place.y, kNear) << tile->name();
        EXPECT_EQ(tile->name(), std::to_string(at->row) + "_" + std::to_string(at->col));
        // The map of cells must lead to the same object that was found among the children.
        EXPECT_EQ(view->cells().at(BaseUtil::GetCellId(Cell{at->row, at->col}, 7, 6)).Get(), tile);
    }
    // 7 by 6 with its ring taken off leaves 5 * 4 = 20 tiles. A set would merge equal names, so
    // this also shows that they are unique.
    EXPECT_EQ(names.size(), 20u);
    EXPECT_TRUE(names.count("1_1") && names.count("5_4"));
    // These three are ring cells: the two opposite corners and the last column of row 1.
    EXPECT_FALSE(names.count("0_0") || names.count("6_5") || names.count("1_5"));
    EXPECT_EQ(view->LevelText->text(), MapUI::kTutorialHeader);
    EXPECT_EQ(view->ScoreText->text(), "Score: 0");
    EXPECT_EQ(manager->state(), GameState::EnterLevel);
}

TEST_F(BoardLayout, ALevelStartsWithItsMusicItsSoundAndItsReportSentAtOnce) {
    namespace fs = std::filesystem;
    const fs::path file =
        fs::temp_directory_path() / ("pawpair-board-" + std::to_string(::getpid()) + ".jsonl");
    fs::remove(file);
    // The sink goes in before Launch, or it would miss the report sent at the start.
    services.runServices().Install(std::make_unique<engine::JsonLinesAnalytics>(file));
    const SoundManager* sounds = SoundManager::Instance();
    ASSERT_NE(sounds, nullptr);

    Launch(DifficultLevel::Normal);
    ASSERT_TRUE(controller->music->clip());
    EXPECT_EQ(controller->music->clip()->name(), sounds->backgroundMusic2);
    // Other sounds may have been played as well, so the whole recording is searched for the start
    // sound.
    bool begun = false;
    for (const engine::MixerEvent& event : mixer().events()) {
        begun = begun || (event.kind == engine::MixerEvent::Kind::PlayOneShot &&
                          event.clip == sounds->begin);
    }
    EXPECT_TRUE(begun);

    std::ifstream in{file};
    std::string line;
    ASSERT_TRUE(std::getline(in, line));  // written without anyone flushing
    const auto report = nlohmann::json::parse(line);
    EXPECT_EQ(report["event"], "mini_level_start") << line;
    EXPECT_EQ(report["parameters"], (nlohmann::json{{"level", 1}})) << line;
    in.close();
    fs::remove(file);
}

// The ring counts towards the centring but not towards the size. Rows start at -7 * 4.8 = -33.6,
// while BoardSize covers the 8 by 13 interior: 38.4 by 62.4.
TEST_F(BoardLayout, TheHardGridIsCentredOnTheRootBorderRingIncluded) {
    Launch(DifficultLevel::Hard);
    ASSERT_EQ(view->rowNum(), 15);
    EXPECT_NEAR(view->minXPos(), -21.6f, kNear);
    EXPECT_NEAR(view->minYPos(), -33.6f, kNear);
    EXPECT_NEAR(view->cellsPos()[1][1].x, -16.8f, kNear);
    EXPECT_NEAR(view->cellsPos()[1][1].y, -28.8f, kNear);
    EXPECT_NEAR(view->BoardSize().x, 38.4f, kNear);
    EXPECT_NEAR(view->BoardSize().y, 62.4f, kNear);
    EXPECT_EQ(Tiles().size(), 13u * 8u);
}

TEST_F(BoardLayout, AnEmptyInteriorCellKeepsAnInactiveTile) {
    Show(BoardOf({{0, 0, 0, 0},  //
                  {0, 3, 0, 0},
                  {0, 3, 5, 0},
                  {0, 0, 0, 0}}));
    // BoardOf lists the highest row first, so the line with a single 3 is row 2 and the 5 stands
    // at (1,2).
    engine::GameObject* empty = view->TileAt(2, 2);
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(empty->activeSelf());
    EXPECT_EQ(TypeOf(*empty), 0);
    engine::GameObject* full = view->TileAt(1, 2);
    ASSERT_NE(full, nullptr);
    EXPECT_TRUE(full->activeSelf());
    EXPECT_EQ(TypeOf(*full), 5);
    // The map has an entry for each of the 2 * 2 interior cells, the empty one included. A later
    // refill needs that tile.
    EXPECT_EQ(view->cells().size(), 4u);
    EXPECT_EQ(view->TileAt(0, 0), nullptr);
}

// The counter sits on the view's own object and is registered before the layout, so a second
// announcement would show as 2.
TEST_F(BoardLayout, EachLayoutMovesTheRootToXZeroAndAnnouncesTheBoardOnce) {
    struct Counter : engine::Component {
        int boards = 0;
        void OnBoard(EventType, const std::any&) { ++boards; }
    };
    auto& counter = view->gameObject().AddComponent<Counter>();
    framework::EventDispatcher::Instance().AddListener(EventType::CREATE_BOARD, &counter,
                                                       &Counter::OnBoard, 0);
    Show(BoardOf({{0, 0, 0}, {0, 4, 0}, {0, 4, 0}, {0, 0, 0}}));
    EXPECT_EQ(counter.boards, 1);
    EXPECT_EQ(view->transform().localPosition().x, 0);
    EXPECT_EQ(view->transform().localPosition().y, 2);
}

TEST_F(BoardLayout, SwapCardExchangesKindsAndModelsInPlaceAndToleratesMissingTiles) {
    Show(BoardOf({{0, 0, 0, 0},  //
                  {0, 3, 7, 0},
                  {0, 0, 0, 0}}));
    engine::GameObject* left = view->TileAt(1, 1);
    engine::GameObject* right = view->TileAt(1, 2);
    const engine::Vector3 leftAt = left->transform().localPosition();
    const std::string leftModel = ModelOf(*left);
    const std::string rightModel = ModelOf(*right);
    // The two models must differ at the start, or the comparison after the swap would prove
    // nothing.
    ASSERT_NE(leftModel, rightModel);

    view->SwapCard(Cell{1, 1}, Cell{1, 2});
    driver.RunFrames(1);
    EXPECT_EQ(TypeOf(*left), 7);
    EXPECT_EQ(TypeOf(*right), 3);
    EXPECT_EQ(ModelOf(*left), rightModel);
    EXPECT_EQ(ModelOf(*right), leftModel);
    // The tiles stay where they are and keep their names and cells. Only kind and model change
    // hands.
    EXPECT_EQ(left->transform().localPosition(), leftAt);
    EXPECT_EQ(left->name(), "1_1");
    EXPECT_EQ(left->GetComponent<SquareView>()->col, 1);

    // The border ring and cells outside the board have no tile view.
    view->SwapCard(Cell{0, 0}, Cell{1, 1});
    view->SwapCard(Cell{1, 1}, Cell{9, 9});
    EXPECT_EQ(TypeOf(*left), 7);
}

TEST_F(BoardLayout, FillCardToCellRefreshesATileInPlaceAndSkipsCellsWithoutOne) {
    Show(BoardOf({{0, 0, 0, 0},  //
                  {0, 3, 3, 0},
                  {0, 0, 0, 0}}));
    engine::GameObject* tile = view->TileAt(1, 1);
    // The tile is pressed and pushed out of place so that the refill has something to undo. The
    // frames that follow let the press animation run.
    tile->GetComponent<SquareView>()->SetPress();
    tile->transform().SetLocalPosition({9, 9, 4});
    driver.RunFrames(3);

    // Kind 0 hides the tile but still brings it back to its place, depth and unpressed look.
    view->FillCardToCell(0, Cell{1, 1});
    EXPECT_FALSE(tile->activeSelf());
    EXPECT_EQ(TypeOf(*tile), 0);
    EXPECT_NEAR(tile->transform().localPosition().x, view->cellsPos()[1][1].x, kNear);
    EXPECT_NEAR(tile->transform().localPosition().z, 0, kNear);
    EXPECT_FALSE(tile->GetComponent<SquareView>()->effect->activeSelf());

    // The same object is shown again with its new kind, so a cell emptied once can be filled
    // later.
    view->FillCardToCell(6, Cell{1, 1});
    EXPECT_TRUE(tile->activeSelf());
    EXPECT_EQ(TypeOf(*tile), 6);
    // Both cells lie in the border ring of this 3 by 4 board, so nothing may change.
    view->FillCardToCell(5, Cell{0, 1});
    view->FillCardToCell(5, Cell{2, 3});
    EXPECT_EQ(TypeOf(*view->TileAt(1, 2)), 3);
}

TEST_F(BoardLayout, AThemeChangeReskinsActiveTilesOnly) {
    Show(BoardOf({{0, 0, 0, 0},  //
                  {0, 3, 0, 0},
                  {0, 0, 0, 0}}));
    engine::GameObject* full = view->TileAt(1, 1);
    engine::GameObject* empty = view->TileAt(1, 2);
    // The pointer is kept, not the name, so that a rebuilt model would be noticed even if it had
    // the same name.
    const engine::GameObject* emptyModel = empty->GetComponent<SquareView>()->modelInstance.Get();
    ASSERT_NE(emptyModel, nullptr);

    testing::LevelOf(*manager).SetLevel(10);  // the second theme
    view->ChangeTheme();
    driver.RunFrames(1);
    const Theme* theme = ThemeResource::Instance()->CurrentTheme(10);
    // Makes sure that levels 1 and 10 really differ in theme, as the check on the new model would
    // otherwise hold without any change.
    ASSERT_NE(theme, ThemeResource::Instance()->CurrentTheme(1));
    EXPECT_EQ(ModelOf(*full), theme->GetSprite(3)->model);
    EXPECT_EQ(empty->GetComponent<SquareView>()->modelInstance.Get(), emptyModel);
}

TEST_F(BoardLayout, ANewLevelRebuildsTheLayoutAndFreesTheOldTiles) {
    Launch(DifficultLevel::Normal);
    // A weak reference turns false once its object is freed, so the old tiles can be checked
    // without keeping or touching them.
    std::vector<engine::WeakRef<engine::GameObject>> old;
    for (engine::GameObject* tile : Tiles()) {
        old.emplace_back(tile);
    }
    ASSERT_FALSE(old.empty());
    // A selected tile has endless tweens running on it when its layout goes.
    old.front()->GetComponent<SquareView>()->SetPress();
    driver.RunFrames(2);

    manager->NextLevel();
    // 70 frames are a little over a second, time for the new layout to be built and the old tiles
    // to be freed.
    driver.RunFrames(70);
    for (const auto& tile : old) {
        EXPECT_FALSE(tile);
    }
    const auto tiles = Tiles();
    // The count comes from the new layout's own size. Old tiles still hanging under the view would
    // make it too high.
    EXPECT_EQ(tiles.size(), static_cast<size_t>((view->rowNum() - 2) * (view->colNum() - 2)));
    EXPECT_EQ(view->cells().size(), tiles.size());
    EXPECT_EQ(view->LevelText->text(), "LEVEL 2");
}

// TapCell depends on this round trip: cell to screen point, through the camera as a ray, and back
// to the same cell's tile.
TEST_F(BoardLayout, ARayThroughACellsScreenPointFindsThatCellsTile) {
    Launch(DifficultLevel::Tutorial);
    driver.RunSeconds(1);  // the camera has settled on the board
    for (const Cell& cell : {Cell{1, 1}, Cell{3, 2}, Cell{5, 4}}) {
        const auto point = view->CellScreenPoint(cell.row, cell.col);
        ASSERT_TRUE(point) << cell.ToString();
        const auto hit = engine::Physics::Current().Raycast(camera->ScreenPointToRay(*point));
        ASSERT_TRUE(hit) << cell.ToString();
        EXPECT_EQ(&hit->gameObject(), view->TileAt(cell.row, cell.col)) << cell.ToString();
    }
    // (0,0) is in the ring and row 7 is beyond the last row, 6. Neither has a tile, so there is no
    // point to give.
    EXPECT_FALSE(view->CellScreenPoint(0, 0));
    EXPECT_FALSE(view->CellScreenPoint(7, 1));
}

TEST(BoardGameName, NamesTheWayOfPlaying) {
    testing::BoardWorld world;
    struct Case {
        DifficultLevel difficulty;
        const char* name;
    };
    // The value 7 is cast in to reach the fallback name. The tutorial shares its name with the
    // normal game.
    for (const Case& c :
         {Case{DifficultLevel::Normal, "mini"}, Case{DifficultLevel::Tutorial, "mini"},
          Case{DifficultLevel::Hard, "classic"}, Case{static_cast<DifficultLevel>(7), "unknow"}}) {
        testing::LevelOf(*world.manager).SetDifficultLevel(c.difficulty);
        // The view is laid out again after each change of difficulty, on a 3 by 3 board with a
        // single interior cell.
        world.view->Initialize(std::make_shared<Matrix>(3, 3), *world.manager, 1);
        EXPECT_EQ(world.view->GameName(), c.name);
    }
}

}  // namespace
}  // namespace pawpair
