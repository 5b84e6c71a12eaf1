/*
 * Exercises two helpers of the tutorial in a headless world: the step counter that answers DO_PAIR
 * events, and the delayed destruction of an object. The first test fills the counter's row, sends
 * events through the shared dispatcher and reads the marker colours back. The second steps frames
 * by hand to find when an object goes.
 */
#include <gtest/gtest.h>

#include <any>
#include <vector>

#include "engine/backend/headless/headless_driver.h"
#include "engine/core/world.h"
#include "engine/routine/routines.h"
#include "engine/ui/image.h"
#include "game/common/event_type.h"
#include "game/framework/event_dispatcher.h"
#include "game/meta/tutorial/step_tutorial.h"

namespace pawpair {
namespace {

constexpr engine::Color kNormal{0.5f, 0.5f, 0.5f, 1};
constexpr engine::Color kDone{0, 1, 0, 1};

TEST(StepTutorial, EachRemovedPairLightsOneMoreMarkerUntilItIsDisabled) {
    engine::HeadlessDriver driver;
    engine::GameObject& row = driver.world().CreateObject("Steps");
    // The row stays inactive while its colours and markers are filled in, so the counter wakes up
    // with all five in place.
    row.SetActive(false);
    auto& steps = row.AddComponent<StepTutorial>();
    steps.normalColor = kNormal;
    steps.doneColor = kDone;
    std::vector<engine::Image*> markers;
    for (int i = 0; i < 5; ++i) {
        markers.push_back(&row.CreateChild("Step").AddComponent<engine::Image>());
        steps.images.emplace_back(*markers.back());
    }
    row.SetActive(true);

    auto& dispatcher = framework::EventDispatcher::Instance();
    for (int pair = 0; pair < 3; ++pair) {
        // The data is the board view's pair of tiles; the counter does not read it.
        dispatcher.Dispatch(EventType::DO_PAIR, std::any{});
    }
    EXPECT_EQ(steps.count, 3);
    for (size_t i = 0; i < markers.size(); ++i) {
        EXPECT_EQ(markers[i]->color(), i < 3 ? kDone : kNormal) << "marker " << i;
    }

    // A disabled counter must no longer listen: the fourth event leaves the count at 3.
    row.SetActive(false);
    dispatcher.Dispatch(EventType::DO_PAIR, std::any{});
    EXPECT_EQ(steps.count, 3);
}

TEST(DestroyAfter, DestroysWhenDueEvenIfWhoAskedIsGoneAndLeavesAnObjectDestroyedSooner) {
    engine::HeadlessDriver driver;
    engine::GameObject& asker = driver.world().CreateObject("Frame");
    engine::GameObject& effect = asker.CreateChild("Effect");
    // Taken out of the asker's tree, so that destroying the asker does not destroy the effect
    // along with it.
    effect.SetParent(nullptr);
    engine::WeakRef<engine::GameObject> kept = effect;
    engine::DestroyAfter(effect, 0.5f);
    engine::Destroy(asker);
    // Half a second has to fall after frame 29 and by frame 31, which fits steps of about 1/60 s.
    driver.RunFrames(29);
    EXPECT_TRUE(kept);
    driver.RunFrames(2);
    EXPECT_FALSE(kept);

    engine::GameObject& sooner = driver.world().CreateObject("Sooner");
    engine::DestroyAfter(sooner, 0.5f);
    engine::Destroy(sooner);
    // Runs past the half second: the routine waiting for an object already gone must end too, not
    // stay running.
    driver.RunFrames(40);
    EXPECT_EQ(engine::Routines::runningCount(), 0u);
}

}  // namespace
}  // namespace pawpair
