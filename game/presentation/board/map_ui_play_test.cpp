// The player's taps on the board and the removal of a pair, played through the pointer.
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/recording_mixer.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/common/event_type.h"
#include "game/common/game_state.h"
#include "game/framework/event_dispatcher.h"
#include "game/presentation/board/board_test_support.h"
#include "game/presentation/board/pair_tiles.h"

namespace pawpair {
namespace {

using testing::BoardOf;
using testing::kNear;

// (1,1) and (3,3) are alike but need three turns; (2,1)+(2,2) is the board's pair.
Matrix SelectionBoard() {
    // BoardOf takes the highest row first, so the last inner line is row 1. The 3 at the lower
    // left is (1,1) and the 3 at the upper right is (3,3).
    return BoardOf({{0, 0, 0, 0, 0},  //
                    {0, 5, 6, 3, 0},
                    {0, 7, 7, 9, 0},
                    {0, 3, 6, 5, 0},
                    {0, 0, 0, 0, 0}});
}

// Column 3 holds 4 at rows 2 and 5 with nothing between; 4 at (5,4) joins (2,3) with two turns.
Matrix CollapseBoard() {
    // Read from the bottom, row 1 is 5 6 7 3 and row 5 is 1 2 4 4. The empty cells in rows 3 and 4
    // let a falling tile move by one place for each hole below it without reaching the floor.
    return BoardOf({{0, 0, 0, 0, 0, 0},  //
                    {0, 1, 2, 4, 4, 0},
                    {0, 2, 1, 0, 0, 0},
                    {0, 1, 2, 0, 0, 0},
                    {0, 2, 1, 4, 3, 0},
                    {0, 5, 6, 7, 3, 0},
                    {0, 0, 0, 0, 0, 0}});
}

class BoardPlay : public ::testing::Test, protected testing::BoardWorld {
  protected:
    // Launching gives the board its view, sounds and manager. The tests then replace the level's
    // board with their own through ShowBoard.
    void SetUp() override { Launch(DifficultLevel::Normal); }

    // Counts over everything the mixer has recorded, so callers take the count before and after
    // and compare the difference.
    int TouchDowns() {
        const std::string& clip = SoundManager::Instance()->touchDown;
        int plays = 0;
        for (const engine::MixerEvent& event : mixer().events()) {
            plays += event.kind == engine::MixerEvent::Kind::PlayOneShot && event.clip == clip;
        }
        return plays;
    }

    // The pressed look is read from the tile's effect object, which is active while the tile is
    // selected. The cell must have a tile.
    bool Pressed(int32_t r, int32_t c) const {
        return view->TileAt(r, c)->GetComponent<SquareView>()->effect->activeSelf();
    }
};

// The three cases fail for different reasons, but each must end with the second tile selected, the
// board unchanged and a sound and a vibration for either tap.
TEST_F(BoardPlay, ASecondTapThatFindsNoPathMovesTheSelectionAndRemovesNothing) {
    struct Case {
        const char* name;
        Cell first;
        Cell second;
    };
    for (const Case& c : {Case{"the same tile twice", {1, 1}, {1, 1}},
                          Case{"alike but three turns apart", {1, 1}, {3, 3}},
                          Case{"different kinds side by side", {1, 1}, {2, 1}}}) {
        SCOPED_TRACE(c.name);
        ShowBoard(SelectionBoard());
        // The previous case ends with a selected tile. Without this the first tap below would
        // count as a second one.
        view->ClearSelection();
        const int sounds = TouchDowns();
        const size_t vibrations = services.platform.vibrations.size();

        Tap(c.first.row, c.first.col);
        ASSERT_EQ(view->firstSelectCell(), c.first);
        EXPECT_TRUE(Pressed(c.first.row, c.first.col));
        Tap(c.second.row, c.second.col);

        EXPECT_EQ(view->firstSelectCell(), c.second);
        // Both cells name the second tile after a failed try: the first selection takes over the
        // second, and the second is not cleared.
        EXPECT_EQ(view->secondSelectCell(), c.second);
        // The first tile is released unless it is also the second. Tapped twice, it is reset and
        // then pressed again, so it ends up pressed.
        EXPECT_EQ(Pressed(c.first.row, c.first.col), c.first == c.second);
        EXPECT_TRUE(Pressed(c.second.row, c.second.col));
        // One sound belongs to the first tap and one to the failed try.
        EXPECT_EQ(TouchDowns() - sounds, 2);
        EXPECT_EQ(services.platform.vibrations.size() - vibrations, 2u);
        EXPECT_EQ(services.platform.vibrations.back(), MapUI::kVibrateMilliseconds);
        EXPECT_EQ(*manager->level().matrix(), SelectionBoard());
        // An empty undo stack shows that the failed try did not record a move.
        EXPECT_TRUE(manager->level().matrixCache().empty());
        EXPECT_EQ(manager->state(), GameState::EnterLevel);
    }
}

// Separates what holds in the frame of the tap, which is the manager's new board and score, from
// what the screen does over the next 21 frames.
TEST_F(BoardPlay, APairIsTakenAtOnceAndItsRemovalFollowsItsTimeline) {
    struct Heard : engine::Component {
        std::vector<std::pair<EventType, uint64_t>> events;
        void On(EventType type, const std::any& data) {
            // The pointer form of any_cast gives null on another type, so this checks that
            // listeners really receive a PairTiles.
            ASSERT_NE(std::any_cast<PairTiles>(&data), nullptr);
            events.emplace_back(type, engine::Time::frameCount());
        }
    };
    ShowBoard(SelectionBoard());
    auto& heard = view->gameObject().AddComponent<Heard>();
    auto& dispatcher = framework::EventDispatcher::Instance();
    dispatcher.AddListener(EventType::DO_PAIR_FIRST, &heard, &Heard::On, 0);
    dispatcher.AddListener(EventType::DO_PAIR, &heard, &Heard::On, 0);
    // The tiles are held by pointer so that they can be watched after the board has changed
    // beneath them.
    engine::GameObject* first = view->TileAt(2, 1);
    engine::GameObject* second = view->TileAt(2, 2);
    const int32_t scoreBefore = manager->level().score();

    Tap(2, 1);
    // The second tap is posted by hand and followed by exactly one frame, so that `tap` is the
    // number of the frame that handled the press.
    driver.PostPointer(engine::PointerPhase::Down, *view->CellScreenPoint(2, 2));
    driver.RunFrames(1);
    const uint64_t tap = engine::Time::frameCount();

    // The manager holds the board without the pair, the undo stack the board with it.
    EXPECT_EQ(manager->state(), GameState::Matching);
    EXPECT_EQ((*manager->level().matrix())(2, 1), 0);
    EXPECT_EQ((*manager->level().matrix())(2, 2), 0);
    ASSERT_EQ(manager->level().matrixCache().size(), 1u);
    EXPECT_EQ(manager->level().matrixCache().front(), SelectionBoard());
    EXPECT_EQ(manager->level().score(), scoreBefore + 100);
    // The level already has the 100 points, but the label waits for UpdateScoreTxt, 0.05 s into
    // the removal.
    EXPECT_EQ(view->ScoreText->text(), "Score: " + std::to_string(scoreBefore));
    ASSERT_TRUE(view->line->gameObject().activeSelf());
    EXPECT_EQ(view->line->sortingLayerName(), "Foreground");
    ASSERT_EQ(view->line->positionCount(), 2u);
    // Two neighbouring cells make a line of two points, in the order in which they were tapped.
    EXPECT_NEAR(view->line->GetPosition(0).x, view->cellsPos()[2][1].x, kNear);
    EXPECT_NEAR(view->line->GetPosition(1).y, view->cellsPos()[2][2].y, kNear);
    EXPECT_NEAR(view->line->GetPosition(1).z, -3, kNear);

    // Frames from the tap: 0.05 s is 3, 0.2 s is 12, 0.3 s is 18.
    std::optional<uint64_t> lineGone;
    std::optional<uint64_t> tilesGone;
    std::optional<uint64_t> open;
    // Each optional keeps the first frame in which its change is seen. The loop stops when the
    // board opens, and 40 frames are a limit well above the 21 expected.
    for (int frame = 1; frame <= 40 && !open; ++frame) {
        driver.RunFrames(1);
        const uint64_t at = engine::Time::frameCount() - tap;
        if (!lineGone && !view->line->gameObject().activeSelf()) {
            lineGone = at;
        }
        if (!tilesGone && !first->activeSelf() && !second->activeSelf()) {
            tilesGone = at;
        }
        if (manager->state() == GameState::EnterLevel) {
            open = at;
        }
    }
    ASSERT_EQ(heard.events.size(), 2u);
    EXPECT_EQ(heard.events[0].first, EventType::DO_PAIR_FIRST);
    EXPECT_EQ(heard.events[0].second - tap, 3u);
    EXPECT_EQ(heard.events[1].first, EventType::DO_PAIR);
    EXPECT_EQ(heard.events[1].second - tap, 12u);
    EXPECT_EQ(lineGone, 12u);
    EXPECT_EQ(tilesGone, 18u);
    // DoPair waits three more single frames after the tiles are hidden at 18: before the refresh,
    // before the selection is cleared and before FinishMatching.
    EXPECT_EQ(open, 21u);
    EXPECT_EQ(view->ScoreText->text(), "Score: " + std::to_string(scoreBefore + 100));
    EXPECT_FALSE(view->firstSelectCell());
    EXPECT_FALSE(view->secondSelectCell());
    EXPECT_FALSE(view->firstTarget->activeSelf());
    // The tile is still at its sunken depth, which shows that the refresh left the removed cells
    // alone.
    EXPECT_NEAR(first->transform().localPosition().z, MapUI::kSinkZ, kNear);
    // The listener belongs to this test's world, while the dispatcher is reached through
    // Instance(), so it is taken off again.
    dispatcher.RemoveListener(EventType::DO_PAIR_FIRST, &heard, &Heard::On);
    dispatcher.RemoveListener(EventType::DO_PAIR, &heard, &Heard::On);
}

// Marks the tiles by turning them, plays a pair and then sees which ones were turned back.
TEST_F(BoardPlay, AfterARemovalExactlyTheTilesTheCollapseChangedAreRefreshed) {
    struct Case {
        GameStrategy strategy;
        Cell first;
        Cell second;
        std::set<std::pair<int32_t, int32_t>> refreshed;
    };
    // Under Bottom, removing (2,3) and (5,4) drops the 4 at (5,3) to (4,3), so just these two
    // change. Under Right, row 1 goes from 5 6 7 and a hole to a hole and 5 6 7, and row 2
    // likewise, so all eight cells change.
    for (const Case& c : {
             // Both holes close to nothing: no other tile changes.
             Case{GameStrategy::Bottom, {2, 3}, {5, 3}, {}},
             Case{GameStrategy::Bottom, {2, 3}, {5, 4}, {{4, 3}, {5, 3}}},
             // (4,4) fills and empties again: unchanged, so not refreshed.
             Case{GameStrategy::Bottom, {1, 4}, {2, 4}, {{3, 4}, {5, 4}}},
             // Tiles slide into both removed cells, which come back shown.
             Case{GameStrategy::Right,
                  {2, 4},
                  {1, 4},
                  {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {2, 1}, {2, 2}, {2, 3}, {2, 4}}},
             Case{GameStrategy::Normal, {2, 3}, {5, 3}, {}},
         }) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.strategy)) + " " + c.first.ToString() +
                     c.second.ToString());
        ShowBoard(CollapseBoard(), c.strategy);
        // A refresh brings a tile back to rest, unturned.
        for (auto& [id, tile] : view->cells()) {
            // The odd angle of 33 degrees is the mark: a refreshed tile goes back to 0, the others
            // keep it.
            tile->transform().SetLocalEulerAngles({0, 0, 33});
        }
        Tap(c.first.row, c.first.col);
        Tap(c.second.row, c.second.col);
        // One entry on the undo stack proves that the pair was accepted. Otherwise a case that
        // expects no refresh would pass without any removal.
        ASSERT_EQ(manager->level().matrixCache().size(), 1u);
        // The removal is over at frame 21, so 25 frames leave a few to spare.
        driver.RunFrames(25);

        for (int32_t r = 1; r <= view->rowNum() - 2; ++r) {
            for (int32_t col = 1; col <= view->colNum() - 2; ++col) {
                const engine::GameObject* tile = view->TileAt(r, col);
                const bool removed = Cell{r, col} == c.first || Cell{r, col} == c.second;
                const bool refreshed = c.refreshed.count({r, col}) > 0;
                EXPECT_NEAR(tile->transform().localEulerAngles().z, refreshed ? 0 : 33, kNear)
                    << r << "," << col;
                // A removed tile that nothing slid into is skipped by RefreshAfterCollapse, so its
                // stored kind is not compared, only that it is hidden. The others must agree with
                // the matrix.
                if (refreshed || !removed) {
                    EXPECT_EQ(tile->activeSelf(), (*manager->level().matrix())(r, col) > 0)
                        << r << "," << col;
                    EXPECT_EQ(tile->GetComponent<ItemInfo>()->type,
                              (*manager->level().matrix())(r, col))
                        << r << "," << col;
                } else {
                    EXPECT_FALSE(tile->activeSelf()) << r << "," << col;
                }
            }
        }
    }
}

// A tap from the keyboard's cursor (TapCell) meets the same rules as the pointer's.
TEST(BoardTaps, ATapIsIgnoredWhenTheLevelTakesNone) {
    using World = testing::BoardWorld;
    struct Case {
        const char* name;
        std::function<void(World&)> prepare;
    };
    const Case cases[] = {
        {"a frame open", [](World& t) { t.stack->Show<LoseUI>(); }},
        {"the level over",
         [](World& t) { t.manager->StateMachineChange(GameState::EndGame, nullptr); }},
        {"no time left",
         [](World& t) {
             // Only the remaining time is set to 0, so the state is not changed here and the clock
             // alone has to refuse the tap.
             testing::LevelOf(*t.manager).SetClock(0, t.manager->level().matchTime());
         }},
        // The window out of focus: game time stands still, so a removal could not finish.
        {"the world held",
         [](World& t) { t.driver.world().HoldPause(engine::World::PauseHolder::Platform, true); }},
        {"a control over the tile",
         [](World& t) {
             // The button is 4000 units wide and high on a canvas laid out for 1080 by 1920, so it
             // covers the tile wherever that appears on the screen.
             engine::GameObject& ui = t.driver.world().CreateObject("Canvas");
             ui.AddComponent<engine::RectTransform>();
             ui.AddComponent<engine::CanvasScaler>().SetReferenceResolution({1080, 1920});
             ui.AddComponent<engine::Canvas>();
             engine::GameObject& button = ui.CreateChild("Button");
             button.AddComponent<engine::RectTransform>().SetSizeDelta({4000, 4000});
             button.AddComponent<engine::Image>();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each case keeps an open frame, a held world or a canvas from affecting
        // the next one.
        World world;
        world.Launch(DifficultLevel::Normal);
        world.ShowBoard(SelectionBoard());
        c.prepare(world);
        world.Tap(2, 1);
        // The same cell is tried by both ways in, and TapCell also has to report the refusal.
        EXPECT_FALSE(world.view->TapCell({2, 1}));
        EXPECT_FALSE(world.view->firstSelectCell());
        // A selection would have vibrated, so an empty list shows that OnTileTapped was not
        // reached.
        EXPECT_TRUE(world.services.platform.vibrations.empty());
    }
}

}  // namespace
}  // namespace pawpair
