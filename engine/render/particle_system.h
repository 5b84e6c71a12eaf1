#pragma once

#include <string>
#include <vector>

#include "engine/render/renderer.h"

namespace pawpair::engine {

// How a burst looks and moves. Speeds and sizes are in the units of the simulation space (world
// units, or canvas units in a canvas) per second, times in seconds of game time.
struct ParticleSettings {
    std::string sprite;  // empty: particles are squares of their colour
    int burstCount = 12;
    float lifetime = 0.6f;
    float minSpeed = 2;
    float maxSpeed = 6;
    float startSize = 0.8f;
    float endSize = 0;
    Color startColor = Color::White();
    Color endColor = Color::White().WithAlpha(0);
    Vector3 gravity{0, -9.81f, 0};
};

struct Particle {
    Vector3 position;  // in the system's simulation space
    Vector3 velocity;
    float age = 0;

    friend bool operator==(const Particle&, const Particle&) = default;
};

// Bursts of particles that fly out in random directions in the xy plane (the view plane of the
// game's cameras) from where the system stands when played, fall under gravity and fade from
// start to end colour and size over their lifetime. Particles live in world space, or, for a system
// in the tree of a RendererHost (an interface canvas), in the host's space, so that positions,
// speeds, sizes and gravity are in the host's units (canvas units) and the burst follows the host
// when it is refitted to the screen. Moving the system afterwards does not move them. The
// simulation steps in LateUpdate, after the frame's updates, routines and tweens have placed and
// played the system. Directions and speeds are drawn from the world's cosmetic stream.
class ParticleSystem final : public Renderer {
  public:
    // Changes to the settings show from the next burst, or at once on particles alive, which
    // draw anew every frame.
    ParticleSettings& settings() { return settings_; }
    const ParticleSettings& settings() const { return settings_; }

    // Emits one burst at the system's current world position, joining any particles still alive.
    void Play();
    // Emits `count` particles at once at the current position.
    void Emit(int count);
    // Removes every particle.
    void Clear();
    bool isAlive() const { return !particles_.empty(); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Advances the particles by `seconds`; LateUpdate calls it with the frame's game time.
    void Simulate(float seconds);

    void Draw(DrawContext& context) const override;

  protected:
    void LateUpdate() override;

  private:
    // The host's transform, or null for world space.
    const Transform* SimulationSpace() const;

    ParticleSettings settings_;
    std::vector<Particle> particles_;
};

}  // namespace pawpair::engine
