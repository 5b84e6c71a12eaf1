/*
 * Emits, moves and draws bursts of square particles stored in the simulation space: the host's
 * space when there is a host, world space otherwise. Emit converts the system's position into that
 * space once, LateUpdate steps the particles through Simulate, and Draw turns them into quads
 * whose corners go back to world space. Emitting, clearing and stepping live particles bump the
 * picture revision, so the next frame is built anew.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/picture_revision.h"
#include "engine/core/random_streams.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/renderer_host.h"

namespace pawpair::engine {
namespace {

Corners ToWorld(const Transform& space, const Corners& local) {
    Corners world;
    for (size_t i = 0; i < local.size(); ++i) {
        world[i] = space.TransformPoint(local[i]);
    }
    return world;
}

}  // namespace

void ParticleSystem::Play() {
    Emit(settings_.burstCount);
}

const Transform* ParticleSystem::SimulationSpace() const {
    const RendererHost* owner = host();
    return owner != nullptr ? &owner->hostSpace() : nullptr;
}

void ParticleSystem::Emit(int count) {
    const Transform* space = SimulationSpace();
    const Vector3 origin = space != nullptr ? space->InverseTransformPoint(transform().position())
                                            : transform().position();
    Rng& random = RandomStreams::Of(*this).cosmetic();
    for (int i = 0; i < count; ++i) {
        const float angle = random.Range(0.0f, 2 * std::numbers::pi_v<float>);
        const float speed = random.Range(settings_.minSpeed, settings_.maxSpeed);
        particles_.push_back({origin, Vector3{std::cos(angle), std::sin(angle), 0} * speed, 0.0f});
    }
    if (count > 0) {
        PictureRevision::Bump();
    }
}

void ParticleSystem::Clear() {
    if (!particles_.empty()) {
        particles_.clear();
        PictureRevision::Bump();
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (particles_.empty() || seconds == 0) {
        return;
    }
    PictureRevision::Bump();
    for (Particle& particle : particles_) {
        // Velocity is stepped before position, so a fall runs slightly ahead of the exact curve:
        // 15 steps of 1/60 s under 9.81 drop 0.327 units instead of 0.307.
        particle.velocity += settings_.gravity * seconds;
        particle.position += particle.velocity * seconds;
        particle.age += seconds;
    }
    std::erase_if(particles_, [this](const Particle& particle) {
        return HasElapsed(particle.age, settings_.lifetime);
    });
}

void ParticleSystem::LateUpdate() {
    Simulate(WorldOf(*this).clock().deltaTime);
}

void ParticleSystem::Draw(DrawContext& context) const {
    const Sprite* sprite =
        settings_.sprite.empty() ? nullptr : context.textures.FindSprite(settings_.sprite);
    // A sprite that is named but not found draws nothing, while an empty name goes on with a null
    // sprite and gives plain squares.
    if (!settings_.sprite.empty() && sprite == nullptr) {
        return;
    }
    const Transform* space = SimulationSpace();
    for (const Particle& particle : particles_) {
        // A lifetime of 0 or less takes the end look at once and avoids dividing by zero. With the
        // default settings, an age of 0.3 s gives t = 0.5 and a size of 0.4.
        const float t = settings_.lifetime > 0
                            ? std::clamp(particle.age / settings_.lifetime, 0.0f, 1.0f)
                            : 1.0f;
        const float size = Lerp(settings_.startSize, settings_.endSize, t);
        const float half = size * 0.5f;
        const Vector3& p = particle.position;
        const Corners corners = {
            Vector3{p.x - half, p.y - half, p.z}, Vector3{p.x + half, p.y - half, p.z},
            Vector3{p.x + half, p.y + half, p.z}, Vector3{p.x - half, p.y + half, p.z}};
        AddQuad(context, color() * Lerp(settings_.startColor, settings_.endColor, t),
                space != nullptr ? ToWorld(*space, corners) : corners, sprite);
    }
}

}  // namespace pawpair::engine
