#include "content/frames.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/register.h"
#include "engine/backend/headless/headless_driver.h"
#include "engine/camera/screen.h"
#include "engine/core/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "game/common/game_services_test_support.h"
#include "game/flow/settings.h"
#include "game/framework/ui/ripple_button.h"
#include "game/framework/ui/stack_ui.h"
#include "game/meta/popups/yes_no_popup.h"
#include "game/presentation/dialogs/coin_ui.h"
#include "game/presentation/dialogs/lose_ui.h"
#include "game/presentation/dialogs/pause_in_game_ui.h"
#include "game/presentation/dialogs/pause_ui.h"
#include "game/presentation/dialogs/reward_item.h"
#include "game/presentation/dialogs/reward_popup.h"
#include "game/presentation/dialogs/win_ui.h"

namespace pawpair::content {
namespace {

using ::testing::UnorderedElementsAreArray;

// A portrait screen with a frame stack under an overlay canvas, as the scenes hold one, in a world
// with a store.
class FramesTest : public ::testing::Test {
  protected:
    FramesTest() {
        Register(driver.world());
        driver.world().Service<engine::Screen>().SetSize(540, 960);
        engine::GameObject& canvas = driver.world().CreateObject("Canvas");
        canvas.AddComponent<engine::RectTransform>();
        canvas.AddComponent<engine::CanvasScaler>().SetReferenceResolution({1080, 1920});
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& frames = canvas.CreateChild("StackUI");
        auto& rect = frames.AddComponent<engine::RectTransform>();
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        stack = &frames.AddComponent<framework::StackUI>();
        driver.Step();
    }

    // The frame's buttons by name; each must be bound to exactly one operation.
    static std::map<std::string, framework::RippleButton*> Buttons(
        const framework::MonoFrame& frame) {
        std::map<std::string, framework::RippleButton*> buttons;
        for (auto* button :
             frame.gameObject().GetComponentsInChildren<framework::RippleButton>(true)) {
            EXPECT_EQ(button->onClick.listenerCount(), 1u) << button->name();
            buttons[button->name()] = button;
        }
        return buttons;
    }

    testing::TestGameServices services;
    engine::HeadlessDriver& driver = services.driver;
    framework::StackUI* stack = nullptr;
};

TEST_F(FramesTest, EachTemplateBuildsItsFrameWithItsNamedButtons) {
    struct Case {
        std::string type;
        std::function<framework::MonoFrame*(framework::StackUI&)> show;
        std::vector<std::string> buttons;
    };
    const Case cases[] = {
        {"WinUI",
         [](framework::StackUI& s) { return s.Show<WinUI>(); },
         {"ContinueButton", "RateButton", "ShareButton"}},
        {"RewardPopup",
         [](framework::StackUI& s) { return s.Show<RewardPopup>(); },
         {"RewardButton"}},
        {"LoseUI",
         [](framework::StackUI& s) { return s.Show<LoseUI>(); },
         {"ReviveButton", "ReplayButton", "HomeButton", "RateButton"}},
        {"PauseUI",
         [](framework::StackUI& s) { return s.Show<PauseUI>(); },
         {"RateButton", "ShareButton", "CloseButton"}},
        {"PauseInGameUI",
         [](framework::StackUI& s) { return s.Show<PauseInGameUI>(); },
         {"ResumeButton", "ReplayButton", "RateButton", "ShareButton"}},
        {"YesNoPopup",
         [](framework::StackUI& s) { return s.Show<YesNoPopup>(); },
         {"YesButton", "NoButton", "CloseButton"}},
    };
    engine::ScopedLogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        framework::MonoFrame* frame = c.show(*stack);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->name(), c.type);
        driver.Step();
        std::vector<std::string> names;
        for (const auto& [name, button] : Buttons(*frame)) {
            names.push_back(name);
        }
        EXPECT_THAT(names, UnorderedElementsAreArray(c.buttons));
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
    EXPECT_EQ(&pause->replay->gameObject(), &Buttons(*pause).at("ReplayButton")->gameObject());
    driver.Step();
    EXPECT_EQ(pause->replay->color(), pause->buttonColor);
}

TEST_F(FramesTest, TheRewardPopupGrantsFromTheCatalogueAndTheCoinLabelShowsTheBalance) {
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
    engine::ScopedLogCapture log;
    button->onClick.Invoke();
    ASSERT_FALSE(popup->items.empty());
    for (const auto& cell : popup->items) {
        EXPECT_TRUE(cell->activeInHierarchy());
        EXPECT_NE(cell->GetComponent<RewardItem>()->image->sprite().find("Icons/"),
                  std::string::npos);
    }
    driver.Step();
    for (const engine::LogLine& line : log.Lines()) {
        EXPECT_EQ(line.message.find("unknown sprite"), std::string::npos) << line.message;
    }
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
    EXPECT_EQ(stack->FrameCount(), 0u);
    driver.Step();

    PauseUI* settings = stack->Show<PauseUI>();
    ASSERT_NE(settings, nullptr);
    Buttons(*settings).at("CloseButton")->onClick.Invoke();
    EXPECT_EQ(stack->FrameCount(), 0u);
}

}  // namespace
}  // namespace pawpair::content
