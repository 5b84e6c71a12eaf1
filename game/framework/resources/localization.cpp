/*
 * Answers each lookup from the key alone, with the member GetLocalizedText forwarding to the
 * static GetText; no state is kept, and an empty key gives "*".
 */
#include "game/framework/resources/localization.h"

namespace pawpair::framework {

engine::Routine Localization::Load() {
    co_await engine::NextFrame();
}

std::string Localization::GetText(std::string_view key, std::span<const std::string>, int32_t) {
    return "*" + std::string{key};
}

std::string Localization::GetLocalizedText(std::string_view key, std::span<const std::string> data,
                                           int32_t threshold) const {
    return GetText(key, data, threshold);
}

}  // namespace pawpair::framework
