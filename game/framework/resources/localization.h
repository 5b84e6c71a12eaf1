#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/routine/routine.h"
#include "game/framework/singletons/singleton.h"

namespace pawpair::framework {

// Text shown to the player, by key. The game ships without translation tables, so every key
// reads as itself marked with a leading "*": an untranslated text stands out on screen instead of
// going missing. The arguments a translated text would be formatted with are accepted and unused.
class Localization : public Singleton<Localization> {
    friend Singleton<Localization>;

  public:
    // Ends one frame after it starts: there is no table to read, but callers wait for it as for a
    // load.
    engine::Routine Load();

    static std::string GetText(std::string_view key, std::span<const std::string> data = {},
                               int32_t threshold = 0);
    std::string GetLocalizedText(std::string_view key, std::span<const std::string> data = {},
                                 int32_t threshold = 0) const;

  private:
    Localization() = default;
};

}  // namespace pawpair::framework
