// The boosters and the lose dialog's revive, through their operations, with a rewarded video that
// the test loads, finishes or closes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/sdk/ads/frame_sdk_clock_drive.h"
#include "engine/sdk/ads/local_rewarded_video_sdk.h"
#include "engine/sdk/ads/sdk_clock.h"
#include "engine/sdk/ads/video_ad_frame_view.h"
#include "engine/sdk/analytics/analytics_sdk.h"
#include "game/board/core_game.h"
#include "game/common/game_state.h"
#include "game/presentation/board/board_test_support.h"
#include "game/presentation/popups/rewarded_video_offer.h"
#include "game/presentation/popups/yes_no_popup.h"
#include "game/presentation/popups/yes_no_popup_test_support.h"
#include "game/services/ads/ads_center.h"
#include "game/services/ads/scripted_video_test_support.h"

namespace pawpair {
namespace {

using testing::BoardOf;
using testing::ScriptedVideo;

// Keeps the "result" of each "booster" event in order of arrival and ignores other events. A
// booster event without that parameter, or with one that is not a string, throws instead of
// passing unnoticed.
class Reports final : public engine::EventAnalyticsSdk {
  public:
    void LogEvent(const std::string& name, const engine::EventParameters& parameters) override {
        if (name == "booster") {
            boosters.push_back(std::get<std::string>(parameters.at("result")));
        }
    }
    void Flush() override {}

    std::vector<std::string> boosters;
};

// Two pairs side by side: (1,1)+(1,2) and (2,1)+(2,2); on a 4 x 4 board.
Matrix TwoPairs() {
    return BoardOf({{0, 0, 0, 0},  //
                    {0, 4, 4, 0},
                    {0, 3, 3, 0},
                    {0, 0, 0, 0}});
}

// Four pairs, one per column, that stay where they are under the Normal strategy.
Matrix FourPairs() {
    return BoardOf({{0, 0, 0, 0, 0, 0},  //
                    {0, 1, 2, 3, 4, 0},
                    {0, 1, 2, 3, 4, 0},
                    {0, 0, 0, 0, 0, 0}});
}

// Public: the booster table drives it from outside.
class Boosters : public ::testing::Test, public testing::BoardWorld {
  public:
    Boosters() {
        // Install takes ownership, so video and reports only point at what the services hold. Both
        // are in place before SetUp launches the level.
        video = &services.runServices().Install(std::make_unique<ScriptedVideo>());
        reports = &services.runServices().Install(std::make_unique<Reports>());
        testing::RegisterTestYesNoPopup();
        auto ads = engine::GameObject::Create("AdsCenter");
        ads->AddComponent<AdsCenter>();
        driver.world().activeScene().AddRoot(std::move(ads));
    }

    void SetUp() override {
        Launch(DifficultLevel::Normal);
        driver.RunFrames(2);
    }

    // Null when the current frame is of another type, so a check against null also proves which
    // kind of dialog is open.
    YesNoPopup* Popup() const { return dynamic_cast<YesNoPopup*>(stack->Current()); }
    bool MarkersShown() const {
        return view->firstTarget->activeSelf() && view->secondTarget->activeSelf();
    }
    // Taps the pair and waits for the board to take taps again.
    void PlayPair(Cell first, Cell second) {
        Tap(first.row, first.col);
        Tap(second.row, second.col);
        StepUntilEnterLevel();
    }
    // Watches the offered video to the end, or closes it early.
    void AnswerWithVideo(bool watched) {
        // A failed ASSERT returns from this helper only. The calling test goes on to its next
        // check.
        ASSERT_NE(Popup(), nullptr);
        Popup()->Yes();
        driver.RunFrames(2);
        // Expects exactly one show in total, so a test that calls this in a loop has to set shows
        // back to 0 in each round.
        ASSERT_EQ(video->shows, 1);
        video->End(watched);
        driver.RunFrames(2);
    }

    ScriptedVideo* video = nullptr;
    Reports* reports = nullptr;
};

// One booster as a test drives it: the count it uses, a board it acts on, the press and what it
// does to that board.
struct BoosterCase {
    const char* name;
    // Compared exactly with the reported text, so "shuffe" and "revert" must match what the game
    // sends, whatever the display name says.
    const char* result;
    std::function<void(int32_t)> setCount;
    std::function<int32_t()> count;
    // Has to leave a board on which applied is still false, or the check after the press would
    // prove nothing.
    std::function<void(Boosters&)> prepare;
    std::function<void(MapUI&)> press;
    // Reads the effect from the board and the view, never from the count, so that it serves paid
    // and video uses alike.
    std::function<bool(Boosters&)> applied;
};

// The callables take the fixture or the view as an argument and capture nothing, so the same table
// works for any test and any board.
std::vector<BoosterCase> AllBoosters() {
    return {
        {"hint", "hint", Settings::SetSearchNum, Settings::SearchNum,
         [](Boosters& t) { t.ShowBoard(TwoPairs()); }, [](MapUI& v) { v.SearchPair(); },
         [](Boosters& t) { return t.MarkersShown() && t.view->hasHint(); }},
        {"shuffle", "shuffe", Settings::SetShuffeNum, Settings::ShuffeNum,
         [](Boosters& t) {
             t.ShowBoard(TwoPairs());
             // A shuffle shows itself here by taking a hint away, so one is bought first. That
             // press is reported too, as "hint".
             Settings::SetSearchNum(1);
             t.view->SearchPair();
         },
         [](MapUI& v) { v.Shuffe(); },
         [](Boosters& t) { return !t.MarkersShown() && !t.view->hasHint(); }},
        {"undo", "revert", Settings::SetRevertNum, Settings::RevertNum,
         [](Boosters& t) {
             t.ShowBoard(TwoPairs());
             // Removing the 4s leaves the 3s on the board, so the level goes on and there is one
             // step to take back.
             t.PlayPair({1, 1}, {1, 2});
         },
         [](MapUI& v) { v.DoRevert(); },
         [](Boosters& t) { return *t.manager->level().matrix() == TwoPairs(); }},
    };
}

TEST_F(Boosters, EachUsesOneOfItsCountActsAndReportsThePress) {
    for (const BoosterCase& booster : AllBoosters()) {
        SCOPED_TRACE(booster.name);
        // Set before prepare, which changes no count of the booster under test: the shuffle case
        // sets only the hint count. The press then takes 2 down to 1.
        booster.setCount(2);
        booster.prepare(*this);
        // Drops the "hint" that the shuffle case reports while it prepares, so that only the press
        // under test is left.
        reports->boosters.clear();
        booster.press(*view);
        EXPECT_EQ(booster.count(), 1);
        EXPECT_TRUE(booster.applied(*this));
        EXPECT_EQ(reports->boosters, std::vector<std::string>{booster.result});
        // With a count to spend, the booster acts at once and no prompt opens.
        EXPECT_EQ(stack->FrameCount(), 0u);
    }
}

TEST_F(Boosters, AtZeroEachOffersAVideoThatAppliesItOnceOnlyWhenWatched) {
    for (const BoosterCase& booster : AllBoosters()) {
        for (const bool watched : {true, false}) {
            SCOPED_TRACE(std::string{booster.name} + (watched ? " watched" : " closed"));
            booster.prepare(*this);
            // Zeroed after prepare, right before the press, so that the press meets an empty
            // count.
            booster.setCount(0);
            // The fake is shared by all six rounds, three boosters watched and closed, so its
            // state is set anew for each.
            video->shows = 0;
            video->loaded = true;
            booster.press(*view);
            ASSERT_NE(Popup(), nullptr);
            EXPECT_EQ(Popup()->title->text(), "You must see the ad to use it");
            EXPECT_EQ(Popup()->yesText->text(), "WATCH");
            EXPECT_TRUE(Popup()->buttonNo->gameObject().activeSelf());
            AnswerWithVideo(watched);
            EXPECT_EQ(booster.applied(*this), watched);
            // A booster won by video is not charged: the count stays at 0 and does not drop to -1.
            EXPECT_EQ(booster.count(), 0);
            EXPECT_EQ(stack->FrameCount(), 0u);
        }
    }
}

TEST_F(Boosters, AtZeroWithNoVideoLoadedEachOnlySaysSo) {
    video->fill = false;
    video->loaded = false;
    for (const BoosterCase& booster : AllBoosters()) {
        SCOPED_TRACE(booster.name);
        booster.prepare(*this);
        booster.setCount(0);
        reports->boosters.clear();
        booster.press(*view);
        ASSERT_NE(Popup(), nullptr);
        EXPECT_EQ(Popup()->title->text(), "ADS NOT LOAD");
        EXPECT_EQ(Popup()->yesText->text(), "YES");
        EXPECT_TRUE(Popup()->buttonYes->gameObject().activeSelf());
        EXPECT_FALSE(Popup()->buttonNo->gameObject().activeSelf());
        // The press is reported although nothing was applied, so these events count presses and
        // not successful uses.
        EXPECT_EQ(reports->boosters, std::vector<std::string>{booster.result});
        // Yes on this notice only closes it. The checks below show that it neither applies the
        // booster nor starts a video.
        Popup()->Yes();
        driver.RunFrames(1);
        EXPECT_FALSE(booster.applied(*this));
        EXPECT_EQ(video->shows, 0);
    }
}

TEST_F(Boosters, AHintShowingCostsNothingAndAtZeroOpensNoPrompt) {
    ShowBoard(TwoPairs());
    Settings::SetSearchNum(2);
    view->SearchPair();
    // The first press takes the count from 2 to 1. The second finds the hint still showing and
    // leaves it at 1, yet both presses are reported.
    view->SearchPair();
    EXPECT_EQ(Settings::SearchNum(), 1);
    EXPECT_EQ((reports->boosters), (std::vector<std::string>{"hint", "hint"}));
    // Markers on the pair the manager found, over its tiles.
    const Cell cell = BaseUtil::GetCellById(manager->level().currentPairCellIds().begin()->first,
                                            manager->row(), manager->col());
    const engine::Vector3 tile = view->TileAt(cell.row, cell.col)->transform().position();
    EXPECT_FLOAT_EQ(view->firstTarget->transform().position().x, tile.x);
    EXPECT_FLOAT_EQ(view->firstTarget->transform().position().y, tile.y);
    // A bought hint lies at kHintZ right over the tile, while the automatic one has an offset and
    // z 0.
    EXPECT_FLOAT_EQ(view->firstTarget->transform().position().z, MapUI::kHintZ);

    // The hint from before is still up, so even an empty count leads to no video offer.
    Settings::SetSearchNum(0);
    view->SearchPair();
    EXPECT_EQ(stack->FrameCount(), 0u);
}

TEST_F(Boosters, ThreeUndosBringBackTheLevelsStartKeepingTheScoreAndAFourthDoesNothing) {
    ShowBoard(FourPairs());
    // Five in stock for three steps to undo, so the fourth press is refused for lack of steps and
    // not for lack of count.
    Settings::SetRevertNum(5);
    for (int32_t c = 1; c <= 3; ++c) {
        // Clears columns 1 to 3. Column 4 stays, which keeps the level from ending before the
        // undos.
        PlayPair({1, c}, {2, c});
    }
    // Read after the three pairs were scored: the undos bring the tiles back but do not take the
    // points away.
    const int32_t score = manager->level().score();
    for (int undo = 0; undo < 3; ++undo) {
        view->DoRevert();
    }
    EXPECT_EQ(*manager->level().matrix(), FourPairs());
    // Compares the pointers, not the contents: the view must work on the very matrix the manager
    // holds after the undo.
    EXPECT_EQ(view->matrix(), manager->level().matrix());
    EXPECT_EQ(manager->level().score(), score);
    // Three undos out of five leave 2. The refused fourth below neither costs one nor reports.
    EXPECT_EQ(Settings::RevertNum(), 2);
    reports->boosters.clear();
    view->DoRevert();
    EXPECT_EQ(Settings::RevertNum(), 2);
    EXPECT_TRUE(reports->boosters.empty());
    // Every tile is there again, and taps reach the new ones.
    for (int32_t c = 1; c <= 4; ++c) {
        EXPECT_TRUE(view->TileAt(1, c)->activeSelf());
    }
    PlayPair({1, 3}, {2, 3});
    EXPECT_EQ((*manager->level().matrix())(1, 3), 0);
}

TEST_F(Boosters, AnUndoRecomputesTheHintPairAndDropsTheSelection) {
    ShowBoard(TwoPairs());
    PlayPair({1, 1}, {1, 2});
    // Selects a tile of the board that the undo is about to replace, so a selection kept by
    // mistake would show.
    Tap(2, 1);
    ASSERT_TRUE(view->firstSelectCell().has_value());
    view->DoRevert();
    EXPECT_FALSE(view->firstSelectCell().has_value());
    // Worked out from the full board, because the pair found while the 4s were gone need not be
    // the one found with them back.
    EXPECT_EQ(manager->level().currentPairCellIds(), CoreGame::GetAvailablePair(TwoPairs()));
    // The first tap on the restored board selects.
    Tap(1, 1);
    EXPECT_EQ(view->firstSelectCell(), (Cell{1, 1}));
}

TEST_F(Boosters, BoostersDoNothingWhileTheLevelDoesNotTakeTaps) {
    engine::ScopedLogCapture log;
    ShowBoard(TwoPairs());
    Settings::SetRevertNum(5);
    PlayPair({1, 1}, {1, 2});
    // During the removal of the next pair.
    Tap(2, 1);
    Tap(2, 2);
    // No frame has run since the second tap, so the presses below fall within the removal.
    ASSERT_TRUE(view->IsRemoving());
    reports->boosters.clear();
    view->DoRevert();
    view->Shuffe();
    view->SearchPair();
    const int32_t timeNum = manager->TimeNum();
    view->addTime(MapUI::kExtraTimeSeconds);
    EXPECT_EQ(manager->TimeNum(), timeNum);
    EXPECT_TRUE(reports->boosters.empty());
    EXPECT_EQ(Settings::RevertNum(), 5);
    // Behind the win dialog of the emptied board.
    driver.RunSeconds(1);
    ASSERT_EQ(manager->state(), GameState::EndLevel);
    view->DoRevert();
    EXPECT_EQ(Settings::RevertNum(), 5);
    EXPECT_TRUE(reports->boosters.empty());
    // While a dead board waits for its reshuffle.
    ShowBoard(TwoPairs());
    // The state is set by hand, since this board has pairs and would not get there by itself.
    manager->StateMachineChange(GameState::ResetMap, nullptr);
    view->Shuffe();
    EXPECT_TRUE(reports->boosters.empty());
}

TEST_F(Boosters, AVideoWatchedAfterTheLevelStoppedTakingTapsAppliesNothing) {
    ShowBoard(TwoPairs());
    Settings::SetShuffeNum(0);
    video->loaded = true;
    view->Shuffe();
    ASSERT_NE(Popup(), nullptr);
    Popup()->Yes();
    driver.RunFrames(2);
    // The game ends between the start of the video and its reward, so the offer was valid when
    // made and no longer is when paid out.
    manager->SetGameOver();
    const Matrix before = *manager->level().matrix();
    // Capturing starts only here, so a "Reset map" logged by an earlier step cannot fail the
    // check.
    engine::ScopedLogCapture log;
    video->End(true);
    driver.RunFrames(2);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Information, "Reset map"));
}

// An offer outside a level, as the lucky wheel makes one: only its owner's life guards it.
class Wheel final : public engine::Component {};

TEST_F(Boosters, AnOfferWithoutALevelAppliesOnceWhileItsOwnerLives) {
    for (const bool ownerGone : {false, true}) {
        SCOPED_TRACE(ownerGone ? "owner gone" : "owner alive");
        video->shows = 0;
        video->loaded = true;
        engine::GameObject& wheel = view->gameObject().CreateChild("Wheel");
        // Counts the calls of apply: 1 with a living owner, 0 once the owner is destroyed while
        // the video is up.
        int spins = 0;
        ASSERT_TRUE(OfferRewardedVideo({.placement = std::nullopt,
                                        .askFirst = true,
                                        .owner = wheel.AddComponent<Wheel>(),
                                        .levelState = std::nullopt,
                                        .apply = [&spins] { ++spins; }}));
        ASSERT_NE(Popup(), nullptr);
        EXPECT_EQ(Popup()->title->text(), "You must see the ad to use it");
        Popup()->Yes();
        driver.RunFrames(2);
        ASSERT_EQ(video->shows, 1);
        if (ownerGone) {
            engine::Destroy(wheel);
            driver.RunFrames(1);
        }
        video->End(true);
        driver.RunFrames(2);
        EXPECT_EQ(spins, ownerGone ? 0 : 1);
        if (!ownerGone) {
            engine::Destroy(wheel);
        }
    }
}

TEST_F(Boosters, ShuffleIsRefusedSilentlyBelowThreeTiles) {
    // One pair is two tiles, just below the limit. The press is refused before it costs, reports
    // or offers anything.
    ShowBoard(BoardOf({{0, 0, 0, 0}, {0, 2, 2, 0}, {0, 0, 0, 0}}));
    Settings::SetShuffeNum(4);
    view->Shuffe();
    EXPECT_EQ(Settings::ShuffeNum(), 4);
    EXPECT_TRUE(reports->boosters.empty());
    EXPECT_EQ(stack->FrameCount(), 0u);
}

TEST_F(Boosters, ExtraTimeUsesOneAndNeverLiftsTheClockAboveTheLevelsTime) {
    // Only 20 seconds are missing from the full 120, so the extra time is cut off at 120, which
    // the countdown shows as 02:00.
    testing::LevelOf(*manager).SetClock(100, 120);
    manager->SetTimeNum(1);
    view->addTime(MapUI::kExtraTimeSeconds);
    EXPECT_EQ(manager->level().remainTime(), 120);
    EXPECT_EQ(manager->TimeNum(), 0);
    EXPECT_EQ(view->countdownText->text(), "02:00");
    // The clock has room again, but the single extra time is spent, so the call is refused and 50
    // stays.
    testing::LevelOf(*manager).SetClock(50, manager->level().matchTime());
    view->addTime(MapUI::kExtraTimeSeconds);
    EXPECT_EQ(manager->level().remainTime(), 50);
}

TEST_F(Boosters, TheAutomaticHintMarksThePairASecondLaterAtNoCost) {
    ShowBoard(TwoPairs());
    const int32_t hints = Settings::SearchNum();
    view->AutoSearch();
    // 0.9 seconds and then 1.1 in total enclose the one-second delay. A change of
    // kAutoSearchSeconds has to move both numbers.
    driver.RunSeconds(0.9);
    EXPECT_FALSE(MarkersShown());
    driver.RunSeconds(0.2);
    EXPECT_TRUE(MarkersShown());
    EXPECT_TRUE(view->hasHint());
    EXPECT_EQ(Settings::SearchNum(), hints);
    EXPECT_FLOAT_EQ(view->firstTarget->transform().position().z, 0);
}

class Revive : public Boosters {
  protected:
    void SetUp() override {
        Boosters::SetUp();
        video->loaded = true;
        // Almost no time is left, so the level is lost by its own clock within the next second and
        // opens the dialog as in play.
        testing::LevelOf(*manager).SetClock(0.01f, manager->level().matchTime());
        driver.RunSeconds(1);
        dialog = dynamic_cast<LoseUI*>(stack->Current());
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use
        // dialog without checking it.
        ASSERT_NE(dialog, nullptr);
    }

    LoseUI* dialog = nullptr;
};

TEST_F(Revive, AWatchedVideoGivesAMinuteKeepsTheSaveAndTapsWorkAgain) {
    ASSERT_EQ(Settings::HasSave(), 0);
    // Taken before the revive, to measure what it adds. The 0.1 tolerance below allows for the
    // frames that run after the reward.
    const float left = manager->level().remainTime();
    dialog->Revive();
    dialog->Revive();  // a double press within the guard
    driver.RunFrames(2);
    EXPECT_EQ(video->shows, 1);
    video->End(true);
    driver.RunFrames(2);
    EXPECT_EQ(manager->state(), GameState::EnterLevel);
    EXPECT_NEAR(manager->level().remainTime(), left + 60, 0.1f);
    EXPECT_EQ(stack->FrameCount(), 0u);
    // The revived game raises the flag the loss lowered once it stores itself.
    EXPECT_EQ(Settings::HasSave(), 0);
    manager->SaveGame();
    EXPECT_EQ(Settings::HasSave(), 1);

    const auto pair = testing::AvailablePair(*manager);
    ASSERT_TRUE(pair.has_value());
    PlayPair(pair->first, pair->second);
    EXPECT_EQ((*manager->level().matrix())(pair->first.row, pair->first.col), 0);
}

TEST_F(Revive, AClosedVideoLeavesTheDialogAndNoVideoOpensANoticeOverIt) {
    dialog->Revive();
    driver.RunFrames(2);
    video->End(false);
    // Closing the video early keeps the game lost and the dialog open, so the player can try
    // again, as the next part does.
    driver.RunSeconds(0.5);
    EXPECT_EQ(manager->state(), GameState::EndGame);
    EXPECT_EQ(stack->Current(), dialog);

    video->fill = false;
    video->loaded = false;
    // The notice opens on top of the lose dialog instead of replacing it, so closing it makes the
    // dialog current again.
    dialog->Revive();
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->title->text(), "ADS NOT LOAD");
    EXPECT_FALSE(Popup()->buttonNo->gameObject().activeSelf());
    Popup()->Yes();
    driver.RunFrames(1);
    EXPECT_EQ(stack->Current(), dialog);
}

TEST_F(Revive, ARewardArrivingAfterTheGameWasLeftDoesNothing) {
    dialog->Revive();
    driver.RunFrames(2);
    // The manager goes while the video is still up, so the reward finds no game to revive and must
    // leave the save flag at 0.
    engine::Destroy(manager->gameObject());
    driver.RunFrames(1);
    video->End(true);
    driver.RunFrames(2);
    EXPECT_EQ(Settings::HasSave(), 0);
}

// Outlives the world, and with it the SDK that counts on it.
struct SdkClockHolder {
    // Held in a base listed before BoardWorld. Bases are built in order and destroyed in reverse,
    // so the clock exists before the world and goes after it.
    engine::FrameSdkClock clock;
};

// The countdown of the level stands still while the local SDK's video is on screen.
class VideoPause : public ::testing::Test, protected SdkClockHolder, protected testing::BoardWorld {
  protected:
    VideoPause() {
        sdk = &services.runServices().Install(
            std::make_unique<engine::LocalRewardedVideoSdk>(engine::LocalAdSettings{}, clock));
        testing::RegisterTestYesNoPopup();
        auto ads = engine::GameObject::Create("AdsCenter");
        ads->AddComponent<AdsCenter>();
        ads->AddComponent<engine::VideoAdFrameView>(*sdk);
        driver.world().activeScene().AddRoot(std::move(ads));
    }

    // A member is destroyed before the bases, so the drive is gone before the world and the clock
    // it refers to.
    engine::FrameSdkClockDrive drive{driver.world(), clock};
    engine::LocalRewardedVideoSdk* sdk = nullptr;
};

TEST_F(VideoPause, TheCountdownStandsStillWhileAVideoShows) {
    Launch(DifficultLevel::Normal);
    driver.RunSeconds(2);
    ASSERT_TRUE(sdk->IsLoaded());
    Settings::SetSearchNum(0);
    view->SearchPair();
    auto* popup = dynamic_cast<YesNoPopup*>(stack->Current());
    ASSERT_NE(popup, nullptr);
    popup->Yes();
    driver.RunFrames(3);
    // Read once the video is up. The later comparison is exact, so the countdown may not move by
    // even one frame.
    const float left = manager->level().remainTime();
    driver.RunSeconds(3);
    EXPECT_EQ(manager->level().remainTime(), left);
    driver.RunSeconds(3);
    // The reward has already come while the finished video is still open. Closing it is needed
    // only for the countdown to run again.
    EXPECT_TRUE(view->hasHint());
    // The game goes on once the player closes the finished video.
    sdk->PressClose();
    driver.RunSeconds(1);
    EXPECT_LT(manager->level().remainTime(), left);
}

}  // namespace
}  // namespace pawpair
