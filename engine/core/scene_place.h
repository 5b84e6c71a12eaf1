#pragma once

#include <cstddef>
#include <vector>

namespace pawpair::engine {

class GameObject;
class World;

// Where an object comes in a walk of the world's loaded scenes: its scene (the active one first),
// its root's index there, then each child index down to it. Comparing two places orders them as
// the walk meets them.
std::vector<size_t> ScenePlace(World& world, const GameObject& object);

}  // namespace pawpair::engine
