/*
 * Checks that the prize drawn for an angle is the one that stops under the pointer. For each prize
 * group the segments are filled through Initialize. Then for each angle the disc is set straight
 * to the turn TargetRotation gives, and the helpers measure how far the won segment's prize lies
 * from the pointer, seen from the wheel's centre.
 */
#include "content/wheel_frames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "content/frames_test_support.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/meta/wheel/spiner_controller.h"
#include "game/meta/wheel/spiner_resource.h"
#include "game/meta/wheel/wheel_ui.h"

namespace pawpair::content {
namespace {

engine::Vector3 CentreOf(const engine::GameObject& object) {
    // Corners 0 and 2 are opposite, so their midpoint is the centre at any rotation.
    const engine::Corners corners = object.GetComponent<engine::RectTransform>()->worldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

// Degrees between two directions in the canvas plane.
float DegreesBetween(engine::Vector3 a, engine::Vector3 b) {
    // Cross over dot product: the lengths cancel, so neither vector needs normalising.
    const float turn = std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y);
    return std::abs(turn) * 180 / std::numbers::pi_v<float>;
}

class WheelFramesTest : public testing::FrameStackTest {};

// For every prize group shipped and every angle the draw can give, the turn the spin makes brings
// the segment of that angle's prize under the pointer: its prize's middle within half a segment.
TEST_F(WheelFramesTest, TheTurnOfEveryAngleStopsItsPrizesSegmentUnderThePointer) {
    // Seven whole turns, 2520 degrees, plus the angle's size: 2520 + 1 and 2520 + 360.
    EXPECT_EQ(SpinerController::TargetRotation(-1), 2521);
    EXPECT_EQ(SpinerController::TargetRotation(-360), 2880);
    WheelUI* frame = stack->Show<WheelUI>();
    ASSERT_NE(frame, nullptr);
    driver.Step();
    SpinerController& wheel = *frame->spinerController;
    ASSERT_EQ(wheel.spinerItems.size(), static_cast<size_t>(kWheelSegments));
    const engine::GameObject& pointer = *wheel.gameObject().FindChild("Pointer");
    const engine::Vector3 centre = CentreOf(wheel.gameObject());
    const engine::Vector3 up = CentreOf(pointer) - centre;

    const SpinerResource* resource = SpinerResource::Instance();
    ASSERT_NE(resource, nullptr);
    for (size_t g = 0; g < resource->spinerBonusGroups.size(); ++g) {
        SCOPED_TRACE("group " + std::to_string(g));
        const SpinerBonusGroup& group = resource->spinerBonusGroups[g];
        wheel.spinerBonusGroup = group;
        wheel.Initialize();
        for (int32_t angle = kLowestSpinAngle; angle <= -1; ++angle) {
            const SpinerBonus* prize = group.GetSpinerBonus(angle);
            ASSERT_NE(prize, nullptr);
            const SpinerItem* won = nullptr;
            for (const auto& item : wheel.spinerItems) {
                // Matched by address, so two prizes with equal contents are not confused.
                if (item->spinerBonus.get() == prize) {
                    won = item.Get();
                    break;
                }
            }
            ASSERT_NE(won, nullptr) << angle;
            wheel.main->transform().SetLocalEulerAngles(
                {0, 0, SpinerController::TargetRotation(angle)});
            const float off = DegreesBetween(CentreOf(*won->main) - centre, up);
            // Segment 0's prize stands 22.5 + 0.5 = 23 degrees clockwise, so angles -1 and -45
            // both leave it 22 off; without the half degree, -45 would give 22.5 and fail this
            // strict comparison.
            ASSERT_LT(off, kWheelSegmentDegrees / 2) << "angle " << angle;
        }
    }
}

}  // namespace
}  // namespace pawpair::content
