#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "game/common/general_options.h"

namespace pawpair::framework {

class LoadingBar;

// Accepted for the engine's sake; every switch replaces the loaded scene.
enum class LoadSceneMode : uint8_t { Single = 0, Additive = 1 };

// Switches scenes and hands the new scene's controller its options.
class ISceneManager {
  public:
    virtual ~ISceneManager() = default;

    virtual engine::Routine Initialize(GeneralOptions options) = 0;
    // The switching routine; run it on the process-wide runner so that it outlives the scene
    // that asked for it.
    virtual engine::Routine LoadSceneAsync(std::string sceneName,
                                           std::optional<GeneralOptions> options,
                                           LoadSceneMode mode,
                                           engine::WeakRef<LoadingBar> loadingBar) = 0;
};

}  // namespace pawpair::framework
