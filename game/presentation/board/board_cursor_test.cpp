// The keyboard's cursor over the board: its moves, and its taps through the board's own rules.
#include "game/presentation/board/board_cursor.h"

#include <gtest/gtest.h>

#include <optional>

#include "game/common/game_state.h"
#include "game/framework/ui/keyboard_focus.h"
#include "game/presentation/board/board_test_support.h"

namespace pawpair {
namespace {

using framework::FocusMove;
using testing::BoardOf;

TEST(BoardCursorStep, MovesOneCellAndStaysAtTheInteriorsEdges) {
    // A board of 5 x 6 with its border ring: interior rows 1 to 3 and columns 1 to 4.
    struct Case {
        Cell from;
        FocusMove move;
        Cell to;
    };
    const Case cases[] = {
        {{2, 2}, FocusMove::Up, {3, 2}},   {{2, 2}, FocusMove::Down, {1, 2}},
        {{2, 2}, FocusMove::Left, {2, 1}}, {{2, 2}, FocusMove::Right, {2, 3}},
        {{3, 2}, FocusMove::Up, {3, 2}},   {{1, 2}, FocusMove::Down, {1, 2}},
        {{2, 1}, FocusMove::Left, {2, 1}}, {{2, 4}, FocusMove::Right, {2, 4}},
        {{1, 1}, FocusMove::Down, {1, 1}}, {{3, 4}, FocusMove::Right, {3, 4}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BoardCursor::Step(c.from, c.move, 5, 6), c.to)
            << c.from.ToString() << " " << static_cast<int>(c.move);
    }
}

// Two 5s at the ends of the top row with nothing between; under them pairs that need no cursor.
Matrix CursorBoard() {
    return BoardOf({{0, 0, 0, 0, 0, 0},  //
                    {0, 5, 0, 0, 5, 0},
                    {0, 6, 7, 7, 6, 0},
                    {0, 8, 9, 9, 8, 0},
                    {0, 0, 0, 0, 0, 0}});
}

// The board of a game with its cursor and the keyboard's focus, played by keys.
class BoardCursorPlay : public ::testing::Test, protected testing::BoardWorld {
  protected:
    void SetUp() override {
        engine::GameObject& ring = driver.world().CreateObject("Cursor");
        cursor = &view->gameObject().AddComponent<BoardCursor>();
        cursor->board = *view;
        cursor->marker = ring;
        driver.world().CreateObject("Keyboard").AddComponent<framework::KeyboardFocus>();
        Launch(DifficultLevel::Normal);
        ShowBoard(CursorBoard());
    }

    void Press(engine::Key key) {
        driver.PostKey(key, true);
        driver.PostKey(key, false);
        driver.RunFrames(1);
    }
    void Walk(std::initializer_list<engine::Key> keys) {
        for (const engine::Key key : keys) {
            Press(key);
        }
    }

    BoardCursor* cursor = nullptr;
};

TEST_F(BoardCursorPlay, TheArrowsCrossEmptyCellsAndReturnOrSpaceTapWhereTheCursorIs) {
    using engine::Key;
    EXPECT_EQ(cursor->cursor(), std::nullopt);
    Press(Key::Right);
    EXPECT_EQ(cursor->cursor(), (Cell{3, 1})) << "the first key shows it at the top left";
    Walk({Key::Right, Key::Right, Key::Space});
    EXPECT_EQ(cursor->cursor(), (Cell{3, 3}));
    EXPECT_FALSE(view->firstSelectCell()) << "an empty cell has no tile to tap";

    Walk({Key::Right, Key::Right, Key::Up, Key::Return});
    ASSERT_EQ(cursor->cursor(), (Cell{3, 4}));
    EXPECT_EQ(view->firstSelectCell(), (Cell{3, 4}));
    const engine::Vector3 ring = cursor->marker->transform().position();
    const engine::Vector3 tile = view->TileAt(3, 4)->transform().position();
    EXPECT_TRUE(cursor->marker->activeSelf());
    EXPECT_FLOAT_EQ(ring.x, tile.x);
    EXPECT_FLOAT_EQ(ring.y, tile.y);

    Walk({Key::Left, Key::Left, Key::Left, Key::Space});
    EXPECT_EQ(manager->state(), GameState::Matching) << "the pair is taken";
    // A tap while the pair goes is refused, as the pointer's is.
    Walk({Key::Down, Key::Space});
    EXPECT_NE(view->firstSelectCell(), (Cell{2, 1}));
    StepUntilEnterLevel();
    EXPECT_FALSE(view->firstSelectCell());
    EXPECT_EQ((*manager->level().matrix())(3, 1), 0);
    EXPECT_EQ((*manager->level().matrix())(2, 1), 6);
}

TEST_F(BoardCursorPlay, AFrameTakesTheKeysAndTheCursorComesBackWhereItWas) {
    using engine::Key;
    Walk({Key::Down, Key::Down, Key::Right});
    ASSERT_EQ(cursor->cursor(), (Cell{2, 2}));
    stack->Show<LoseUI>();
    driver.RunFrames(1);
    EXPECT_EQ(cursor->cursor(), std::nullopt);
    EXPECT_FALSE(cursor->marker->activeSelf());
    Walk({Key::Left, Key::Space});
    EXPECT_FALSE(view->firstSelectCell());
    stack->Pop();
    driver.RunFrames(2);
    EXPECT_EQ(cursor->cursor(), (Cell{2, 2}));

    // A smaller board keeps the cursor inside it.
    ShowBoard(BoardOf({{0, 0, 0, 0}, {0, 3, 3, 0}, {0, 0, 0, 0}}));
    EXPECT_EQ(cursor->cursor(), (Cell{1, 2}));
    // The mouse back: the cursor goes.
    driver.PostPointer(engine::PointerPhase::Moved, {5, 5});
    driver.RunFrames(1);
    EXPECT_EQ(cursor->cursor(), std::nullopt);
}

}  // namespace
}  // namespace pawpair
