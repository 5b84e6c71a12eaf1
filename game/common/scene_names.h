#pragma once

namespace pawpair {

// The scenes by name. Content registers each scene under its name, the scene's root object bears
// it, and launch keys and saved flows refer to it: a line here is never renamed.
inline constexpr const char* kHomeScene = "Home";
inline constexpr const char* kTimeModeScene = "TimeModeScene";
inline constexpr const char* kLeisureModeScene = "LeisureModeScene";
inline constexpr const char* kChallengeModeScene = "ChallengeModeScene";
inline constexpr const char* kSurvivalModeScene = "SurvivalModeScene";
inline constexpr const char* kTutorialScene = "Tutorial";
inline constexpr const char* kOnlineScene = "Online";

}  // namespace pawpair
