#pragma once

namespace pawpair::engine {
class World;
}

namespace pawpair::framework {
class SceneManager;
}

namespace pawpair::app {

// The objects that serve the whole run, each on an object of its own that moves to the scene
// surviving loads when it wakes: "SceneManager" with the scene switcher and "SoundController"
// with the game's audio controller, its music source on the child "Music" (looping) and its
// effects source on "Sfx"; "Analytics" with the social SDK's activation reports and the
// tracking-permission hook; "AdsCenter" with the rewarded videos and, when the run's SDK shows its
// videos itself, their view; "Keyboard" with the keyboard's focus and its ring.
// Returns the scene switcher.
framework::SceneManager& CreatePersistentObjects(engine::World& world);

}  // namespace pawpair::app
