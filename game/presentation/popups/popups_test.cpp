/*
 * Tests the notification, rating and consent popups by opening them on a StackUI in a test world
 * and driving their buttons' methods directly. The results are read from the stack's frame count,
 * the settings, the URLs the test platform recorded and the analytics lines gathered by Reports.
 * Tests that show a popup again step the driver after closing the previous one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/build_info.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "engine/sdk/analytics/analytics_sdk.h"
#include "game/common/game_services_test_support.h"
#include "game/flow/settings.h"
#include "game/framework/ui/stack_ui.h"
#include "game/presentation/popups/gdpr_popup.h"
#include "game/presentation/popups/notification_popup.h"
#include "game/presentation/popups/notification_popup_test_support.h"
#include "game/presentation/popups/rate_me_popup.h"

namespace pawpair {
namespace {

using ::testing::ElementsAre;

// Every event-analytics report, as "name key=value ...".
class Reports final : public engine::EventAnalyticsSdk {
  public:
    void LogEvent(const std::string& name, const engine::EventParameters& parameters) override {
        std::string line = name;
        for (const auto& [key, value] : parameters) {
            // Reads each value as a string; a parameter holding another type makes std::get throw,
            // which fails the test.
            line += " " + key + "=" + std::get<std::string>(value);
        }
        lines.push_back(line);
    }
    void Flush() override {}

    std::vector<std::string> lines;
};

// Registers a template with the frame component alone, for popups whose tests need no child parts.
// The lambda copies the name because it runs later, when Show builds the frame.
template <class Frame>
void RegisterBare(const std::string& name) {
    engine::Resources::RegisterTemplate(name + "/" + name, [name] {
        auto root = engine::GameObject::Create(name);
        root->AddComponent<Frame>();
        return root;
    });
}

class PopupsTest : public ::testing::Test {
  protected:
    PopupsTest() {
        testing::RegisterTestNotificationPopup();
        RegisterBare<RateMePopup>("RateMePopup");
        RegisterBare<GDPRPopup>("GDPRPopup");
        stack = &services.world().CreateObject("StackUI").AddComponent<framework::StackUI>();
    }

    testing::TestGameServices services;
    // Declared after services, because its initializer uses them. The service takes the object
    // over, and this reference is kept to read the collected lines.
    Reports& reports = services.runServices().Install(std::make_unique<Reports>());
    framework::StackUI* stack = nullptr;
};

TEST_F(PopupsTest, ANotificationAddsAConfirmActionPerShowingAndADismissalTakesAllOff) {
    NotificationPopup* popup = stack->Show<NotificationPopup>();
    ASSERT_NE(popup, nullptr);
    popup->UpdateUI("Reward", "You got 50 coins");
    EXPECT_EQ(popup->title->text(), "Reward");
    EXPECT_EQ(popup->status->text(), "You got 50 coins");
    engine::ClickEvent& confirm = popup->confirmButton->onClick;
    EXPECT_EQ(confirm.listenerCount(), 1u);
    // Shown a second time directly, not through the stack, so the same popup gets a second
    // listener while it is still one frame.
    popup->Show({});
    EXPECT_EQ(confirm.listenerCount(), 2u);

    // One press is enough for both listeners: the dismissal it triggers empties the list, so the
    // count goes from 2 to 0.
    confirm.Invoke();
    EXPECT_EQ(confirm.listenerCount(), 0u);
    EXPECT_EQ(stack->FrameCount(), 0u);
    services.driver.Step();

    // The close button goes the same way.
    NotificationPopup* again = stack->Show<NotificationPopup>();
    ASSERT_NE(again, nullptr);
    again->OnCloseButtonClicked();
    EXPECT_EQ(again->confirmButton->onClick.listenerCount(), 0u);
    EXPECT_EQ(stack->FrameCount(), 0u);
}

TEST_F(PopupsTest, RatingFromThePromptIsRememberedOpensTheStoreAndIsReported) {
    RateMePopup* later = stack->Show<RateMePopup>();
    ASSERT_NE(later, nullptr);
    // Closing without rating must leave no trace: not rated, no page opened, nothing reported.
    later->OnCloseButtonClicked();
    EXPECT_FALSE(Settings::Rated());
    EXPECT_TRUE(services.platform.openedUrls.empty());
    EXPECT_TRUE(reports.lines.empty());
    services.driver.Step();

    RateMePopup* prompt = stack->Show<RateMePopup>();
    ASSERT_NE(prompt, nullptr);
    prompt->Rate();
    EXPECT_TRUE(Settings::Rated());
    EXPECT_THAT(services.platform.openedUrls, ElementsAre(Settings::StorePageUrl()));
    // The whole line is compared, so the parameters' names, values and order are all fixed here;
    // the last value is the running app version.
    EXPECT_THAT(reports.lines,
                ElementsAre("rate_us placement=rate_popup rate_result=unknow show_reason=" +
                            std::string{engine::AppVersion()}));
    EXPECT_EQ(stack->FrameCount(), 0u);
}

TEST_F(PopupsTest, EveryWayOutOfTheConsentNoticeRecordsConsent) {
    const std::vector<std::function<void(GDPRPopup&)>> waysOut{
        [](GDPRPopup& notice) { notice.OnClick(); },
        [](GDPRPopup& notice) { notice.OnCloseButtonClicked(); },
    };
    for (size_t way = 0; way < waysOut.size(); ++way) {
        SCOPED_TRACE(way);
        // Reset on each pass, or the consent recorded by the first way out would make the second
        // pass without doing anything.
        Settings::SetGdpr(false);
        GDPRPopup* notice = stack->Show<GDPRPopup>();
        ASSERT_NE(notice, nullptr);
        waysOut[way](*notice);
        EXPECT_TRUE(Settings::Gdpr());
        EXPECT_EQ(stack->FrameCount(), 0u);
        services.driver.Step();
    }
}

TEST_F(PopupsTest, TheConsentNoticesLinkOpensItsAddressAndLeavesItOpen) {
    Settings::SetGdpr(false);
    GDPRPopup* notice = stack->Show<GDPRPopup>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->link, GDPRPopup::kPrivacyPage);
    // A value other than the default shows that OpenLink reads the field and not the constant.
    notice->link = "https://pawpair.org/privacy/de";
    notice->OpenLink();
    EXPECT_THAT(services.platform.openedUrls, ElementsAre("https://pawpair.org/privacy/de"));
    // Reading the page is not an answer: the notice stays on the stack and consent stays unset.
    EXPECT_EQ(stack->FrameCount(), 1u);
    EXPECT_FALSE(Settings::Gdpr());
}

}  // namespace
}  // namespace pawpair
