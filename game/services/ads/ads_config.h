#pragma once

namespace pawpair::ads_config {

// The advertising account's identifiers for this build's platform. They name the app and its ad
// unit to the SDK and are public in every shipped build; they are settings, not secrets. Desktop
// and headless builds run the local SDK, which needs neither.
#if defined(__ANDROID__)
inline constexpr const char* kAppId = "ca-app-pub-0000000000000000~0000000001";
inline constexpr const char* kRewardedAdUnitId = "ca-app-pub-0000000000000000/0000000001";
#elif defined(__APPLE__) && defined(PAWPAIR_IOS)
inline constexpr const char* kAppId = "ca-app-pub-0000000000000000~0000000002";
inline constexpr const char* kRewardedAdUnitId = "ca-app-pub-0000000000000000/0000000002";
#else
inline constexpr const char* kAppId = "";
inline constexpr const char* kRewardedAdUnitId = "";
#endif

}  // namespace pawpair::ads_config
