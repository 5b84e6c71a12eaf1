/*
 * Opens the popups on a real frame stack and checks their buttons, their layout and what a press
 * does. The tests are tables: a row names a popup through a function that shows it, and one loop
 * runs all rows. A press calls the button's click event directly, and its effects are read from
 * the stack, the stored settings and the links that the platform recorded. The stack is emptied
 * between rows.
 */
#include "content/popup_frames.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/frames_test_support.h"
#include "engine/core/log.h"
#include "game/flow/settings.h"
#include "game/framework/ui/ripple_button.h"
#include "game/framework/ui/stack_ui.h"
#include "game/presentation/dialogs/pause_ui.h"
#include "game/presentation/popups/gdpr_popup.h"
#include "game/presentation/popups/notification_popup.h"
#include "game/presentation/popups/rate_me_popup.h"
#include "game/presentation/popups/setting_ui.h"

namespace pawpair::content {
namespace {

using ::testing::ElementsAre;
using ::testing::UnorderedElementsAreArray;
using Show = testing::ShowFrame;
using testing::ShowOf;

class PopupsTest : public testing::FrameStackTest {};

TEST_F(PopupsTest, EachTemplateBuildsItsPopupWithItsNamedButtons) {
    // The list of buttons is the complete set, so a button added to a template has to be added to
    // its row too.
    struct Case {
        std::string type;
        Show show;
        std::vector<std::string> buttons;
    };
    const Case cases[] = {
        {"NotificationPopup", ShowOf<NotificationPopup>(), {"ConfirmButton", "CloseButton"}},
        {"RateMePopup", ShowOf<RateMePopup>(), {"RateButton", "LaterButton", "CloseButton"}},
        {"GDPRPopup", ShowOf<GDPRPopup>(), {"AgreeButton", "LinkButton", "CloseButton"}},
        {"SettingUI",
         ShowOf<SettingUI>(),
         {"FanPageButton", "GroupPageButton", "MoreGamesButton", "LeaderboardButton",
          "LanguageButton", "RateButton", "CloseButton"}},
    };
    engine::ScopedLogCapture log;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        framework::MonoFrame* popup = c.show(*stack);
        ASSERT_NE(popup, nullptr);
        // The object keeps the name of its type, with nothing appended when it is made from the
        // template.
        EXPECT_EQ(popup->name(), c.type);
        services.driver.Step();
        std::vector<std::string> names;
        for (const auto& [name, button] : Buttons(*popup)) {
            names.push_back(name);
        }
        // The order is left open, but a missing button and an extra one both fail.
        EXPECT_THAT(names, UnorderedElementsAreArray(c.buttons));
        stack->DismissAllFrames();
        services.driver.Step();
    }
    // Every sprite a template names is one the content draws.
    for (const engine::LogLine& line : log.Lines()) {
        // Only complaints about sprites count; other log lines are let through.
        EXPECT_EQ(line.message.find("unknown sprite"), std::string::npos) << line.message;
    }
}

// PauseUI is measured along with the popups, so the rule holds for a frame built outside the popup
// templates too.
TEST_F(PopupsTest, TheCloseButtonStandsClearOfTheTitleRibbon) {
    const std::pair<std::string, Show> cases[] = {
        {"NotificationPopup", ShowOf<NotificationPopup>()},
        {"RateMePopup", ShowOf<RateMePopup>()},
        {"GDPRPopup", ShowOf<GDPRPopup>()},
        {"SettingUI", ShowOf<SettingUI>()},
        {"PauseUI", ShowOf<PauseUI>()},
    };
    for (const auto& [type, show] : cases) {
        SCOPED_TRACE(type);
        framework::MonoFrame* popup = show(*stack);
        ASSERT_NE(popup, nullptr);
        const auto ribbon = ScreenBox(*popup, "Ribbon");
        const auto close = ScreenBox(*popup, "CloseButton");
        // Both boxes must have a width first: an empty box could meet the comparison below without
        // anything being on screen.
        ASSERT_GT(ribbon[2], ribbon[0]);
        ASSERT_GT(close[2], close[0]);
        // Index 0 is the left edge and index 2 the right one. With a ribbon ending at 450, a close
        // button from 455 to 530 passes, and one from 445 fails.
        EXPECT_GT(close[0], ribbon[2]) << "the close button's left edge is right of the ribbon";
        EXPECT_LE(close[2], 540) << "on the screen";
        stack->DismissAllFrames();
        services.driver.Step();
    }
}

TEST_F(PopupsTest, EachButtonDoesWhatItsNameSays) {
    // What one press should leave behind: whether a frame is still on the stack, the two stored
    // flags, and the number of links opened.
    struct Case {
        Show show;
        std::string button;
        bool staysOpen;
        bool rated;
        bool consent;
        size_t urlsOpened;
    };
    // Some rows differ where the names are alike. Rating in RateMePopup closes it, stores the flag
    // and opens a link, while the "RateButton" of the settings does none of these. In GDPRPopup
    // the close button stores consent just as "AgreeButton" does, and the link leaves the popup
    // open.
    const Case cases[] = {
        {ShowOf<NotificationPopup>(), "ConfirmButton", false, false, false, 0},
        {ShowOf<NotificationPopup>(), "CloseButton", false, false, false, 0},
        {ShowOf<RateMePopup>(), "LaterButton", false, false, false, 0},
        {ShowOf<RateMePopup>(), "CloseButton", false, false, false, 0},
        {ShowOf<RateMePopup>(), "RateButton", false, true, false, 1},
        {ShowOf<GDPRPopup>(), "LinkButton", true, false, false, 1},
        {ShowOf<GDPRPopup>(), "CloseButton", false, false, true, 0},
        {ShowOf<GDPRPopup>(), "AgreeButton", false, false, true, 0},
        {ShowOf<SettingUI>(), "RateButton", true, false, false, 0},
        {ShowOf<SettingUI>(), "LanguageButton", true, false, false, 0},
        {ShowOf<SettingUI>(), "CloseButton", false, false, false, 0},
    };
    for (const Case& c : cases) {
        framework::MonoFrame* popup = c.show(*stack);
        ASSERT_NE(popup, nullptr);
        SCOPED_TRACE(popup->name() + " " + c.button);
        // The flags and the recorded links outlast a popup, so they are reset before each press;
        // otherwise one row's result would count for the next.
        Settings::SetRated(false);
        Settings::SetGdpr(false);
        services.platform.openedUrls.clear();

        Buttons(*popup).at(c.button)->onClick.Invoke();
        // Read right after the press, with no frame run in between: the stack has to drop a closed
        // popup at once.
        EXPECT_EQ(stack->FrameCount(), c.staysOpen ? 1u : 0u);
        EXPECT_EQ(Settings::Rated(), c.rated);
        EXPECT_EQ(Settings::Gdpr(), c.consent);
        EXPECT_EQ(services.platform.openedUrls.size(), c.urlsOpened);
        // Needed for the rows whose popup stays open; the next row counts frames from an empty
        // stack.
        stack->DismissAllFrames();
        services.driver.Step();
    }
}

TEST_F(PopupsTest, TheNotificationShowsWhatItIsGivenAndTheNoticeLinksToThePrivacyPage) {
    auto* notification = stack->Show<NotificationPopup>();
    ASSERT_NE(notification, nullptr);
    // The title label is the one on the ribbon, so this also shows that the builder connected it
    // to the popup.
    notification->UpdateUI("Reward", "You got 50 coins");
    EXPECT_EQ(notification->title->text(), "Reward");
    EXPECT_EQ(notification->status->text(), "You got 50 coins");
    stack->DismissAllFrames();

    auto* notice = stack->Show<GDPRPopup>();
    ASSERT_NE(notice, nullptr);
    Buttons(*notice).at("LinkButton")->onClick.Invoke();
    // The list is not cleared in this test, so it also proves that showing the notification opened
    // no link.
    EXPECT_THAT(services.platform.openedUrls, ElementsAre(GDPRPopup::kPrivacyPage));
}

}  // namespace
}  // namespace pawpair::content
