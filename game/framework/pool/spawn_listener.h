#pragma once

namespace pawpair::framework {

// A component of a pooled clone that wants to hear when the pool hands the clone out and takes it
// back; derive from it beside engine::Component. A clone's components need not.
class SpawnListener {
  public:
    virtual ~SpawnListener() = default;
    // After the clone was handed out, active and in place.
    virtual void OnSpawn() {}
    // When the clone is taken back, while it is still active.
    virtual void OnDespawn() {}
};

}  // namespace pawpair::framework
