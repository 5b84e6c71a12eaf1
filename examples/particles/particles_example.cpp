// Particle bursts: five fountains that burst in turn, each with its own sprite, colours and
// gravity, and a burst wherever the screen is clicked.
#include <string>

#include "engine/camera/camera.h"
#include "engine/camera/screen.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/render/particle_system.h"
#include "examples/example.h"
#include "examples/example_kit.h"

namespace pawpair::examples {

using namespace engine;

namespace {

// Bursts every `interval` seconds, the first after `delay`.
class Fountain final : public Component {
  public:
    float interval = 1.2f;
    // Also the running countdown: after the start it holds the seconds left until the next burst.
    float delay = 0;

  protected:
    void Update() override {
        delay -= Time::deltaTime();
        if (delay <= 0) {
            GetComponent<ParticleSystem>()->Play();
            // Adding the interval, rather than assigning it, carries the overshoot along so the
            // rhythm does not drift. With 0.01 s left and a 0.03 s frame, delay falls to -0.02 and
            // becomes 1.18, not 1.2.
            delay += interval;
        }
    }
};

// Moves its particle system to a click and bursts there.
class ClickBurst final : public Component {
  protected:
    void Update() override {
        const Input& input = Input::Current();
        Camera* camera = Camera::main();
        // Reacts only in the frame the pointer goes down, so holding it gives one burst. Without a
        // main camera the click is ignored, since there is nothing to convert its position with.
        if (input.pointerWentDown() && camera) {
            const Vector2 at = input.pointerPosition();
            Vector3 world = camera->ScreenToWorldPoint({at.x, at.y, 10});
            // Only x and y of the converted point matter. The fixed z of -1 puts the burst between
            // the camera at -10 and the fountains at 0.
            world.z = -1;
            transform().SetPosition(world);
            GetComponent<ParticleSystem>()->Play();
            SoundBoard::Play("Sounds/explosionEffect", 0.6f);
        }
    }
};

// Holds what all the bursts have in common, lifetime and speed range, and takes the rest from the
// caller. Particles shrink to a fifth of their size as they age: 2.2 ends at 0.44.
ParticleSettings Settings(const std::string& sprite, int count, float size, Color from, Color to,
                          float gravity) {
    ParticleSettings settings;
    settings.sprite = sprite;
    settings.burstCount = count;
    settings.lifetime = 1.1f;
    settings.minSpeed = 3;
    settings.maxSpeed = 11;
    settings.startSize = size;
    settings.endSize = size * 0.2f;
    settings.startColor = from;
    settings.endColor = to;
    // The sign sets the drift: the sparks' -14 pulls down, the hearts' 4 lifts them, and the paws'
    // 0 leaves their flight straight.
    settings.gravity = {0, gravity, 0};
    return settings;
}

void AddFountain(World& world, const std::string& name, Vector3 at, float delay,
                 const ParticleSettings& settings) {
    GameObject& object = world.CreateObject(name);
    object.transform().SetLocalPosition(at);
    // Fountain fetches the ParticleSystem from its own object and uses it unchecked, so both
    // components must sit on the same object.
    object.AddComponent<ParticleSystem>().settings() = settings;
    auto& fountain = object.AddComponent<Fountain>();
    // The interval keeps its default, so the fountains share one 1.2 s cycle and only the delays
    // set them apart: sparks at 0.1, confetti 0.25, stars 0.4, paws 0.55, hearts 0.7, and sparks
    // again at about 1.3.
    fountain.delay = delay;
}

void BuildParticlesScene(World& world) {
    MakeCamera(world, 20);
    // ClickBurst plays its sound through this board; without it the clicks would burst silently.
    world.CreateObject("Sounds").AddComponent<SoundBoard>();
    AddFountain(
        world, "sparks", {-6, 9, 0}, 0.1f,
        Settings("Shapes/Glow", 40, 2.2f, palette::kYellow, palette::kOrange.WithAlpha(0), -14));
    AddFountain(world, "stars", {6, 9, 0}, 0.4f,
                Settings("Icons/star", 14, 2.4f, Color::White(), Color::White().WithAlpha(0), -6));
    AddFountain(world, "hearts", {-6, -3, 0}, 0.7f,
                Settings("Icons/heart", 12, 2.2f, Color::White(), Color::White().WithAlpha(0), 4));
    AddFountain(world, "confetti", {6, -3, 0}, 0.25f,
                Settings("", 36, 0.8f, palette::kBlue, palette::kPink.WithAlpha(0.2f), -10));
    AddFountain(world, "paws", {0, -14, 0}, 0.55f,
                Settings("Icons/paw", 10, 2.6f, Color::White(), Color::White().WithAlpha(0), 0));
    // This object gets no Fountain, so its system is played by ClickBurst alone, which moves the
    // whole object to each click.
    GameObject& clicks = world.CreateObject("click burst");
    clicks.AddComponent<ParticleSystem>().settings() =
        Settings("Icons/sparkles", 16, 3, Color::White(), Color::White().WithAlpha(0), -8);
    clicks.AddComponent<ClickBurst>();

    GameObject& canvas = MakeCanvas(world, "Captions");
    AddLabel(canvas, "title", "Particle bursts", 72, Color::White(), {0.5f, 1}, {0, -110},
             {1000, 110}, TextAlignment::MiddleCenter, true);
    AddLabel(canvas, "hint", "Click anywhere for a burst of sparkles", 44,
             Color::White().WithAlpha(0.75f), {0.5f, 0}, {0, 90}, {1000, 80});
}

}  // namespace

Example ParticlesExample() {
    return {.name = "particles",
            .summary = "fountains of particle bursts; click for one more",
            .background = {0.16f, 0.15f, 0.3f, 1},
            .build = BuildParticlesScene,
            .script = [](World& world, int frame) -> std::vector<ScriptedPointer> {
                // One click shows the click burst in a scripted run with nobody at the mouse. The
                // position is a share of the current screen, so it fits other sizes too: 1080 x
                // 1920 gives (540, 1190.4).
                if (frame == 48) {
                    const Screen& screen = world.Service<Screen>();
                    return {{ScriptedPointer::Action::Click,
                             {static_cast<float>(screen.width()) * 0.5f,
                              static_cast<float>(screen.height()) * 0.62f}}};
                }
                return {};
            }};
}

}  // namespace pawpair::examples
