/*
 * Tests the yes/no popup on a StackUI in a headless world: which buttons show, where they stand,
 * and when actions run relative to closing. Popups are opened through the fixture's Open, or
 * through Ask for the scene stack's own path. Actions write to a list of calls, so their order and
 * number can be compared. A driver step after closing lets the popup be destroyed before the next
 * one opens.
 */
#include "game/presentation/popups/yes_no_popup.h"
#include "game/presentation/popups/yes_no_popup_test_support.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/backend/headless/headless_driver.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/ui/stack_ui.h"

namespace pawpair {
namespace {

using ::testing::ElementsAre;

// What a yes action may open.
struct OfferFrame : framework::MonoFrame {};

// The game's popup parts, and a frame that an answer may open.
class YesNoPopupTest : public ::testing::Test {
  protected:
    YesNoPopupTest() {
        testing::RegisterTestYesNoPopup();
        // Needed by the test in which a yes action opens another frame; its template must exist
        // before that Show.
        engine::Resources::RegisterTemplate("OfferFrame/OfferFrame", [] {
            auto root = engine::GameObject::Create("OfferFrame");
            root->AddComponent<OfferFrame>();
            return root;
        });
        stack = &driver.world().CreateObject("StackUI").AddComponent<framework::StackUI>();
    }

    YesNoPopup& Open() {
        YesNoPopup* popup = stack->Show<YesNoPopup>();
        EXPECT_NE(popup, nullptr);
        return *popup;
    }

    // The popup holds no reference to this label, so it is looked up below the button. It must be
    // found while the button is hidden too, as in the first case of the test that follows.
    static std::string NoLabel(const YesNoPopup& popup) {
        return popup.buttonNo->gameObject().GetComponentInChildren<engine::Text>(true)->text();
    }

    engine::HeadlessDriver driver;
    framework::StackUI* stack = nullptr;
    // What the actions wrote, in the order they ran.
    std::vector<std::string> calls;
};

// Each case opens a new popup, so nothing carries over from the case before.
TEST_F(YesNoPopupTest, EachButtonIsShownExactlyWhenItsTextIsGiven) {
    struct Case {
        std::optional<std::string> yes;
        std::optional<std::string> no;
        bool yesShown;
        bool noShown;
        std::string yesLabel;
    };
    // The third case gives no yes text and expects "Yes", the template's own label, since
    // SetContent leaves it alone.
    const Case cases[] = {
        {"Yes", std::nullopt, true, false, "Yes"},
        {"OK", "NO", true, true, "OK"},
        {std::nullopt, "NO", false, true, "Yes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yes.value_or("(none)") + " / " + c.no.value_or("(none)"));
        YesNoPopup& popup = Open();
        popup.SetContent(c.yes, c.no, "Ads not load!", {}, {});
        EXPECT_EQ(popup.buttonYes->gameObject().activeSelf(), c.yesShown);
        EXPECT_EQ(popup.buttonNo->gameObject().activeSelf(), c.noShown);
        EXPECT_EQ(popup.title->text(), "Ads not load!");
        EXPECT_EQ(popup.yesText->text(), c.yesLabel);
        // The same in all cases: even with "NO" given, the text only decides whether the button
        // shows.
        EXPECT_EQ(NoLabel(popup), "No");
        popup.OnCloseButtonClicked();
        driver.Step();
    }
    EXPECT_EQ(stack->FrameCount(), 0u);
}

TEST_F(YesNoPopupTest, ALoneAnswerTakesTheMiddleOfTheRowAndTwoAnswersTheirOwnPlaces) {
    using engine::Vector2;
    auto placeOf = [](const engine::WeakRef<framework::RippleButton>& button) {
        return button->GetComponent<engine::RectTransform>()->anchoredPosition();
    };
    // The test places lie at x -170 and 170, so their middle is 0; the y is that of the row.
    const Vector2 middle{0, testing::kTestYesPlace.y};
    struct Case {
        std::optional<std::string> yes;
        std::optional<std::string> no;
        Vector2 yesPlace;
        Vector2 noPlace;
    };
    // Run in order on one popup, so that a lone answer also goes back to its place.
    const Case cases[] = {
        {"YES", std::nullopt, middle, testing::kTestNoPlace},
        {"OK", "NO", testing::kTestYesPlace, testing::kTestNoPlace},
        {std::nullopt, "NO", testing::kTestYesPlace, middle},
        {"YES", std::nullopt, middle, testing::kTestNoPlace},
    };
    // Stays open through all cases. The places must be remembered from the first one: taken again
    // in the second, the yes button would count as built at x 0 and never get back to -170.
    YesNoPopup& popup = Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yes.value_or("(none)") + " / " + c.no.value_or("(none)"));
        popup.SetContent(c.yes, c.no, "ADS NOT LOAD", {}, {});
        EXPECT_EQ(placeOf(popup.buttonYes), c.yesPlace);
        EXPECT_EQ(placeOf(popup.buttonNo), c.noPlace);
    }
}

// Three popups in turn: yes with an action, no with an action, and yes without one.
TEST_F(YesNoPopupTest, AnAnswerRunsItsOwnActionBeforeClosingAndAYesWithoutOneJustCloses) {
    YesNoPopup& popup = Open();
    // The yes action notes the frame count as it runs. A 1 there and a 0 after Yes returns prove
    // that the action comes before the closing.
    popup.SetContent(
        "OK", "NO", "Are you sure you want to exit?",
        [this] { calls.push_back("yes, open: " + std::to_string(stack->FrameCount())); },
        [this] { calls.push_back("no"); });
    popup.Yes();
    EXPECT_THAT(calls, ElementsAre("yes, open: 1"));
    EXPECT_EQ(stack->FrameCount(), 0u);
    driver.Step();

    YesNoPopup& second = Open();
    second.SetContent(
        "OK", "NO", "?", [this] { calls.push_back("yes"); }, [this] { calls.push_back("no"); });
    second.No();
    // Only "no" is added to the list, so pressing one answer leaves the other's action alone.
    EXPECT_THAT(calls, ElementsAre("yes, open: 1", "no"));
    EXPECT_EQ(stack->FrameCount(), 0u);
    driver.Step();

    YesNoPopup& bare = Open();
    // Empty functions stand for no action; Answer must skip the call, since calling an empty
    // std::function throws.
    bare.SetContent("Yes", std::nullopt, "Ads not load!", {}, {});
    bare.Yes();
    EXPECT_EQ(stack->FrameCount(), 0u);
}

TEST_F(YesNoPopupTest, AYesThatOpensAnotherFrameClosesOnlyThePopup) {
    YesNoPopup& popup = Open();
    // Weak, to see below that the popup is really destroyed and not merely off the stack.
    engine::WeakRef<YesNoPopup> asked = popup;
    engine::WeakRef<OfferFrame> offer;
    // Capturing locals by reference works because Yes runs the action inside this test, before
    // they go out of scope.
    popup.SetContent("OK", "NO", "?", [&] { offer = stack->Show<OfferFrame>(); }, {});
    popup.Yes();

    ASSERT_TRUE(offer);
    // The offer opened above the popup, then the popup closed from beneath it. The one frame left
    // must be the offer, still active.
    EXPECT_EQ(stack->FrameCount(), 1u);
    EXPECT_EQ(stack->Current(), offer.Get());
    EXPECT_TRUE(offer->gameObject().activeSelf());
    // The closed popup is gone after this step, while the offer lives on.
    driver.Step();
    EXPECT_FALSE(asked);
    ASSERT_TRUE(offer);

    offer->OnCloseButtonClicked();
    EXPECT_EQ(stack->FrameCount(), 0u);
}

TEST_F(YesNoPopupTest, TheCloseButtonCallsNeitherActionAndForgetsBoth) {
    YesNoPopup& popup = Open();
    popup.SetContent(
        "OK", "NO", "?", [this] { calls.push_back("yes"); }, [this] { calls.push_back("no"); });
    popup.OnCloseButtonClicked();
    EXPECT_TRUE(calls.empty());
    // Both are empty after closing, so whatever the actions captured is let go.
    EXPECT_FALSE(popup.actionYes);
    EXPECT_FALSE(popup.actionNo);
    EXPECT_EQ(stack->FrameCount(), 0u);
}

TEST_F(YesNoPopupTest, AskOpensTheQuestionOnTheSceneStack) {
    // Uses the static way in, which finds the stack through StackUI::Instance and not through the
    // fixture's pointer.
    ASSERT_TRUE(YesNoPopup::Ask({.yesText = "OK",
                                 .noText = std::nullopt,
                                 .title = "Ads not load!",
                                 .actionYes = [this] { calls.push_back("yes"); },
                                 .actionNo = {}}));
    auto* popup = dynamic_cast<YesNoPopup*>(stack->Current());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->title->text(), "Ads not load!");
    EXPECT_FALSE(popup->buttonNo->gameObject().activeSelf());
    popup->Yes();
    EXPECT_THAT(calls, ElementsAre("yes"));

    // Takes the stack away; after the step Instance gives null, and Ask has to return false.
    engine::Destroy(stack->gameObject());
    driver.Step();
    engine::ScopedLogCapture log;
    EXPECT_FALSE(YesNoPopup::Ask({.yesText = "OK",
                                  .noText = std::nullopt,
                                  .title = "Ads not load!",
                                  .actionYes = {},
                                  .actionNo = {}}));
    // The log line carries the question's title, which tells which question could not be asked.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "YesNoPopup::Ask : no frame stack for \"Ads not load!\""));
}

}  // namespace
}  // namespace pawpair
