#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"

namespace pawpair {

// What the game calls to show a rewarded video, on an object that lives for the whole run: the
// video's analytics around Media::Show. The first AdsCenter created in a world serves its run and
// moves its object to the scene that survives loads; a later one in that world destroys its whole
// object. Creating one initialises Media.
class AdsCenter : public engine::Component {
  public:
    // The current world's first AdsCenter, or null.
    static AdsCenter* Instance();

    // `location` is the placement reported to analytics ("Revive", "Search_Pair", "Shuffle",
    // "revert"). `onComplete` runs on the main thread once the video earned its reward; closing it
    // early calls nothing. Either callback may be empty.
    void ShowReward(const std::string& location, std::function<void()> onComplete,
                    std::function<void()> onFail);

  protected:
    void Awake() override;
};

}  // namespace pawpair
