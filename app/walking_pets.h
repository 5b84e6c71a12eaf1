#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/math.h"

namespace pawpair::engine {
class World;
}

namespace pawpair::app {

// A pet walking on the home island as a script sees it.
struct WalkingPet {
    std::string pet;  // its id
    // The middle of its body on the screen, engine pixels from the bottom-left corner; none while
    // no camera shows it (the shop is open).
    std::optional<engine::Vector2> at;
    std::string pose;  // the model's pose: "Idle", "Walk", "Cheer", "Stretch", "Look"
    bool held;         // picked up by the player
};

// The walking pets of the loaded scenes, in the order they were made (catalogue order).
std::vector<WalkingPet> WalkingPets(engine::World& world);

// The dump's `pets` ({"owned", "used"}: ids in catalogue order) and `walkers` ([{"pet", "at"
// ([x, y] screenshot pixels, or null), "pose" (the "animation" value shown), "held"}]).
nlohmann::ordered_json PetsState();
nlohmann::ordered_json WalkersState(engine::World& world);

}  // namespace pawpair::app
