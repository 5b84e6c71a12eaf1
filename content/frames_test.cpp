/*
 * Opens each dialog on a frame stack and uses it as a player would, by pressing its buttons by
 * name through onClick. The fixture supplies the stack, a driver whose Step advances the engine,
 * and the lookups Buttons and ScreenBox. The tests cover the set of buttons a template offers, the
 * links between a dialog and the parts it changes, and what a press does to the stack. Where a
 * result depends on a component having started, the test steps the driver before it looks.
 */
#include "content/frames.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/frames_test_support.h"
#include "engine/core/log.h"
#include "game/flow/settings.h"
#include "game/framework/ui/ripple_button.h"
#include "game/framework/ui/stack_ui.h"
#include "game/meta/home/demo.h"
#include "game/meta/tutorial/tutorial2.h"
#include "game/meta/wheel/wheel_ui.h"
#include "game/presentation/dialogs/coin_ui.h"
#include "game/presentation/dialogs/lose_ui.h"
#include "game/presentation/dialogs/pause_in_game_ui.h"
#include "game/presentation/dialogs/pause_ui.h"
#include "game/presentation/dialogs/reward_item.h"
#include "game/presentation/dialogs/reward_popup.h"
#include "game/presentation/dialogs/tutorial_win_ui.h"
#include "game/presentation/dialogs/win_ui.h"
#include "game/presentation/popups/yes_no_popup.h"

namespace pawpair::content {
namespace {

using testing::ShowOf;
using ::testing::UnorderedElementsAreArray;

// Adds nothing to the fixture; it only gives these tests their own suite name.
class FramesTest : public testing::FrameStackTest {};

TEST_F(FramesTest, EachTemplateBuildsItsFrameWithItsNamedButtons) {
    // `type` is the name the opened frame must carry, `show` opens it on a given stack, and
    // `buttons` is its full set of buttons.
    struct Case {
        std::string type;
        testing::ShowFrame show;
        std::vector<std::string> buttons;
    };
    const Case cases[] = {
        {"WinUI", ShowOf<WinUI>(), {"ContinueButton", "RateButton", "ShareButton"}},
        {"RewardPopup", ShowOf<RewardPopup>(), {"RewardButton"}},
        {"LoseUI", ShowOf<LoseUI>(), {"ReviveButton", "ReplayButton", "HomeButton", "RateButton"}},
        {"PauseUI",
         ShowOf<PauseUI>(),
         {"SoundButton", "MusicButton", "VibrateButton", "RateButton", "ShareButton",
          "CloseButton"}},
        {"PauseInGameUI",
         ShowOf<PauseInGameUI>(),
         {"ResumeButton", "ReplayButton", "SoundButton", "MusicButton", "VibrateButton",
          "RateButton", "ShareButton"}},
        {"YesNoPopup", ShowOf<YesNoPopup>(), {"YesButton", "NoButton", "CloseButton"}},
        // Its staged tiles leave its tree for a canvas of their own once it starts.
        {"Tutorial2", ShowOf<Tutorial2>(), {"GotItButton", "CloseButton"}},
        {"Demo", ShowOf<Demo>(), {"PlayTutorialButton", "CloseButton"}},
        {"TutorialWinUI", ShowOf<TutorialWinUI>(), {"NextButton", "RateButton", "ShareButton"}},
        {"WheelUI", ShowOf<WheelUI>(), {"SpinButton", "CloseButton"}},
    };
    // One capture spans the whole loop, so the check after it covers every dialog in the table.
    engine::ScopedLogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        framework::MonoFrame* frame = c.show(*stack);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->name(), c.type);
        // The step has to come before the buttons are read: a frame may still rearrange its tree
        // when it starts, as Tutorial2 does.
        driver.Step();
        std::vector<std::string> names;
        for (const auto& [name, button] : Buttons(*frame)) {
            names.push_back(name);
        }
        // Order doesn't matter, but an extra button fails just like a missing one, so a new button
        // in a template must be added to the table.
        EXPECT_THAT(names, UnorderedElementsAreArray(c.buttons));
        // Clears the stack, and steps once more, so that the next dialog doesn't open on top of
        // this one.
        stack->DismissAllFrames();
        driver.Step();
    }
    // Every sprite a template names is one the content draws.
    for (const engine::LogLine& line : log.Lines()) {
        EXPECT_EQ(line.message.find("unknown sprite"), std::string::npos) << line.message;
    }
}

TEST_F(FramesTest, TheDialogsReachThePartsTheyChange) {
    WinUI* win = stack->Show<WinUI>();
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->rewardIcon && win->process && win->info);
    EXPECT_EQ(win->process->fillMethod(), engine::FillMethod::Horizontal);
    stack->DismissAllFrames();

    PauseInGameUI* pause = stack->Show<PauseInGameUI>();
    ASSERT_NE(pause, nullptr);
    ASSERT_TRUE(pause->main && pause->bg && pause->replay);
    // Compares addresses: the image to be tinted must sit on the ReplayButton object itself. `at`
    // throws if there is no such button.
    EXPECT_EQ(&pause->replay->gameObject(), &Buttons(*pause).at("ReplayButton")->gameObject());
    // The button is built white, so the colours match only after the step in which the dialog
    // starts and applies its tint.
    driver.Step();
    EXPECT_EQ(pause->replay->color(), pause->buttonColor);
}

TEST_F(FramesTest, TheRewardPopupGrantsFromTheCatalogueAndTheCoinLabelShowsTheBalance) {
    // The balance is set before the dialog opens, so the label has 420 to show after a single
    // step.
    Settings::SetSaveMode(0);
    Settings::SetCoin(420);
    WinUI* win = stack->Show<WinUI>();
    ASSERT_NE(win, nullptr);
    driver.Step();
    const auto coins = win->gameObject().GetComponentsInChildren<CoinUI>(true);
    ASSERT_EQ(coins.size(), 1u);
    ASSERT_TRUE(coins[0]->coinText);
    EXPECT_EQ(coins[0]->coinText->text(), "420");

    RewardPopup* popup = stack->Show<RewardPopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->main && popup->finish && popup->parent && popup->rewardItemTemplate);
    EXPECT_EQ(popup->rewardDatas.size(), RewardResource::Instance()->rewardDatas.size());
    EXPECT_TRUE(popup->main->activeSelf());
    EXPECT_FALSE(popup->finish->activeSelf());
    framework::RippleButton* button = Buttons(*popup).at("RewardButton");
    // Capturing starts just before the press, which limits the sprite check below to what granting
    // the reward logs.
    engine::ScopedLogCapture log;
    // The first press fills `items` at once; the cells are inspected without a step in between.
    button->onClick.Invoke();
    ASSERT_FALSE(popup->items.empty());
    for (const auto& cell : popup->items) {
        EXPECT_TRUE(cell->activeInHierarchy());
        const auto* item = cell->GetComponent<RewardItem>();
        EXPECT_NE(item->image->sprite().find("Icons/"), std::string::npos);
        ASSERT_TRUE(item->worth);
        EXPECT_EQ(item->worth->text().substr(0, 1), "+");
    }
    driver.Step();
    for (const engine::LogLine& line : log.Lines()) {
        EXPECT_EQ(line.message.find("unknown sprite"), std::string::npos) << line.message;
    }
    // The second press closes the popup and uncovers the win dialog, which stayed on the stack
    // beneath it.
    button->onClick.Invoke();
    driver.Step();
    EXPECT_EQ(stack->Current(), win);
}

TEST_F(FramesTest, ThePopupsButtonsAnswerAndClose) {
    YesNoPopup* popup = stack->Show<YesNoPopup>();
    ASSERT_NE(popup, nullptr);
    std::vector<std::string> answers;
    popup->SetContent(
        "OK", "NO", "Are you sure you want to exit?", [&answers] { answers.push_back("yes"); },
        [&answers] { answers.push_back("no"); });
    EXPECT_EQ(popup->yesText->text(), "OK");
    Buttons(*popup).at("YesButton")->onClick.Invoke();
    EXPECT_EQ(answers, std::vector<std::string>{"yes"});
    // The answer runs its action and takes the popup off the stack within the click itself, before
    // any step.
    EXPECT_EQ(stack->FrameCount(), 0u);
    driver.Step();

    // The no-video notice has one answer, in the middle of the panel.
    ASSERT_TRUE(YesNoPopup::Ask({.yesText = "YES",
                                 .noText = std::nullopt,
                                 .title = "ADS NOT LOAD",
                                 .actionYes = {},
                                 .actionNo = {}}));
    auto* notice = dynamic_cast<YesNoPopup*>(stack->Current());
    ASSERT_NE(notice, nullptr);
    const auto yes = ScreenBox(*notice, "YesButton");
    const auto panel = ScreenBox(*notice, "Panel");
    // Adding left and right compares the middles without halving: a button from 400 to 680 and a
    // panel from 110 to 970 both give 1080.
    EXPECT_NEAR(yes[0] + yes[2], panel[0] + panel[2], 0.5f);
    // This notice was given empty actions, so answering it must work with nothing to call.
    notice->Yes();
    driver.Step();

    PauseUI* settings = stack->Show<PauseUI>();
    ASSERT_NE(settings, nullptr);
    Buttons(*settings).at("CloseButton")->onClick.Invoke();
    // Zero here also shows that the notice above left the stack when it was answered, as the
    // settings dialog was opened after it.
    EXPECT_EQ(stack->FrameCount(), 0u);
}

}  // namespace
}  // namespace pawpair::content
