#pragma once

namespace pawpair {

// The rewarded-video placements. Analytics dashboards count the videos watched under these names
// and the ad SDK's placements are configured with them: a line here is never renamed.
inline constexpr const char* kHintPlacement = "Search_Pair";
inline constexpr const char* kShufflePlacement = "Shuffle";
inline constexpr const char* kRevertPlacement = "revert";
inline constexpr const char* kRevivePlacement = "Revive";

}  // namespace pawpair
