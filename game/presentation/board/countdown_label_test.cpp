// The countdown label: the time in every frame, and the warning of its last ten seconds.
#include "game/presentation/board/countdown_label.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/framework/ui/stack_ui.h"
#include "game/presentation/board/board_test_support.h"
#include "game/presentation/dialogs/lose_ui.h"

namespace pawpair {
namespace {

constexpr engine::Color kInk{0.25f, 0.2f, 0.3f, 1};

class CountdownWarning : public ::testing::Test, protected testing::BoardWorld {
  protected:
    // The ink is set before the component is added, because the label takes its normal colour from
    // the text when it starts.
    CountdownWarning() {
        view->countdownText->SetColor(kInk);
        label = &view->countdownText->gameObject().AddComponent<CountdownLabel>();
        label->text = view->countdownText;
    }

    int Ticks() { return OneShotsOf(SoundManager::Instance()->tick); }

    // Frames for `seconds`; the largest scale the label had meanwhile.
    float RunSeconds(float seconds) {
        // Starts at 0, so a run of no frames cannot pass for a label at rest, whose scale is 1.
        float largest = 0;
        // The added 0.5 rounds to the nearest frame, so a product just under a whole number loses
        // none: 1.2 s gives 72 frames.
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5f); ++frame) {
            driver.RunFrames(1);
            largest = std::max(largest, label->transform().localScale().x);
        }
        return largest;
    }

    bool Red() const { return view->countdownText->color() == label->warningColor; }

    CountdownLabel* label = nullptr;
};

TEST_F(CountdownWarning, TheLastTenSecondsAreRedAndEachPulsesWithATick) {
    Launch(DifficultLevel::Normal);
    testing::LevelOf(*manager).SetClock(11.5f, manager->level().matchTime());
    EXPECT_FLOAT_EQ(RunSeconds(1.2f), 1) << "no pulse before the last ten seconds";
    EXPECT_FALSE(Red());
    EXPECT_EQ(Ticks(), 0);

    // 10.3 s down to 8.5 s: the seconds 10 and 9 begin.
    EXPECT_GT(RunSeconds(1.8f), 1.2f);
    EXPECT_TRUE(Red());
    EXPECT_EQ(Ticks(), 2);
    // The text rounds down while the ticks count rounded-up seconds, so at 8.5 s it reads 8
    // although the second that last ticked is 9.
    EXPECT_EQ(view->countdownText->text(), "00:08");
    // From 8.5 s to 8.1 s no new second begins, and the pulse started at 9 s is over by 8.7 s.
    EXPECT_FLOAT_EQ(RunSeconds(0.4f), 1) << "one pulse a second, a third of a second long";

    // Held, the clock stands and nothing ticks.
    stack->Show<LoseUI>();
    RunSeconds(3);
    EXPECT_EQ(Ticks(), 2);
    EXPECT_TRUE(Red());
    stack->DismissAllFrames();
    driver.RunFrames(1);

    // About 8.1 s were left, so 30 more puts the clock far above the ten-second limit.
    manager->addTime(MapUI::kExtraTimeSeconds);
    EXPECT_FLOAT_EQ(RunSeconds(1), 1);
    EXPECT_FALSE(Red()) << "more time takes the warning down";
    EXPECT_EQ(view->countdownText->color(), kInk);
    EXPECT_EQ(Ticks(), 2);
}

TEST_F(CountdownWarning, ALevelOpenedUnderAFrameShowsItsTimeAtOnce) {
    stack->Show<LoseUI>();
    Launch(DifficultLevel::Normal);
    driver.RunFrames(2);
    EXPECT_EQ(view->countdownText->text(), "04:00");
}

}  // namespace
}  // namespace pawpair
