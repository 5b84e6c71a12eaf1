// The banner that says, as a level opens, which way its tiles slide.
#include "game/presentation/board/slide_banner.h"

#include <gtest/gtest.h>

#include <string>

#include "game/presentation/board/board_test_support.h"
#include "game/presentation/dialogs/lose_ui.h"

namespace pawpair {
namespace {

// Puts the component on a holder that stays active, so it hears CREATE_BOARD while its banner node
// is off. The banner is built in the constructor, before a test calls Launch, so the first board
// is heard too.
class SlideBannerTest : public ::testing::Test, protected testing::BoardWorld {
  protected:
    SlideBannerTest() {
        engine::GameObject& holder = view->gameObject().root().CreateChild("SlideBanner");
        engine::GameObject& node = holder.CreateChild("Banner");
        node.SetActive(false);
        banner = &holder.AddComponent<SlideBanner>();
        banner->banner = node;
        banner->text = node.AddComponent<engine::Text>();
    }

    std::string Shown() const { return banner->shownText(); }

    SlideBanner* banner = nullptr;
};

TEST_F(SlideBannerTest, EachLevelWhoseTilesSlideSaysWhichWayForASecondAndAHalf) {
    // Levels cycle through the strategies: level n uses the n-th for n up to 9.
    const std::string words[] = {"",
                                 "Tiles slide down",
                                 "Tiles slide up",
                                 "Tiles slide left",
                                 "Tiles slide right",
                                 "Tiles slide out to the sides",
                                 "Tiles slide out to top and bottom",
                                 "Tiles slide sideways to the middle",
                                 "Tiles slide up and down to the middle"};
    Settings::SetLevelSave(1);
    Launch(DifficultLevel::Normal);
    for (int32_t level = 1; level <= 9; ++level) {
        SCOPED_TRACE(level);
        ASSERT_EQ(manager->level().level(), level);
        // Level 1 has empty words, so the same checks prove that it shows nothing at all.
        const std::string& expected = words[level - 1];
        EXPECT_EQ(Shown(), expected);
        // 1.4 s lies just inside the 1.5 s of kSeconds; the next 0.15 s makes 1.55 s, just past
        // it.
        driver.RunSeconds(1.4);
        EXPECT_EQ(Shown(), expected);
        driver.RunSeconds(0.15);
        EXPECT_EQ(Shown(), "");
        manager->NextLevel();
        driver.RunFrames(1);
    }
    EXPECT_EQ(Shown(), "") << "level 10 starts the cycle again with tiles that stay";
}

TEST_F(SlideBannerTest, ItWaitsUnderAFrameAndIsSaidOncePerLevel) {
    // Level 4 takes the fourth strategy, whose words are "Tiles slide left".
    Settings::SetLevelSave(4);
    // The frame is up before the level opens, so the banner has to wait from the start.
    stack->Show<LoseUI>();
    Launch(DifficultLevel::Normal);
    // Twice kSeconds: if time under the frame counted, the banner would be used up before the
    // frame goes.
    driver.RunSeconds(3);
    EXPECT_EQ(Shown(), "") << "under the frame the level opened beneath";
    stack->DismissAllFrames();
    driver.RunFrames(2);
    EXPECT_EQ(Shown(), "Tiles slide left");
    driver.RunSeconds(1.6);
    EXPECT_EQ(Shown(), "");

    // The same level laid out again (a fresh board, an undo) says nothing more.
    ShowBoard(*manager->level().matrix(), GameStrategy::Left);
    // The first showing has already ended, so any words here would come from a second
    // announcement.
    EXPECT_EQ(Shown(), "");

    // A level that ends goes with its banner.
    manager->NextLevel();
    driver.RunFrames(1);
    ASSERT_EQ(Shown(), "Tiles slide right");
    // Only a frame or so of the banner's 1.5 s has passed, so its going is due to the end of the
    // level and not to its own timer.
    manager->StateMachineChange(GameState::EndGame, nullptr);
    driver.RunFrames(1);
    EXPECT_EQ(Shown(), "");
}

}  // namespace
}  // namespace pawpair
