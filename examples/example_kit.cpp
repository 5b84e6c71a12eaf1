/*
 * Builds the scene pieces that the examples share and answers where a named object appears on
 * screen. The makers add an object, configure it and hand back a reference for further setup. The
 * two lookups search the active scene by name and turn what they find into screen pixels. Sound
 * goes through one SoundBoard, which must already be in the scene when a sound is asked for.
 */
#include "examples/example_kit.h"

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "game/framework/audio/audio_clips.h"

namespace pawpair::examples {

using namespace engine;

std::string AnimalSprite(int kind) {
    // The second remainder brings negative kinds into range: -1 gives -1, then kAnimalCount - 1,
    // the last animal.
    return content::AnimalSprite(((kind % kAnimalCount) + kAnimalCount) % kAnimalCount);
}

Camera& MakeCamera(World& world, float orthographicSize) {
    GameObject& object = world.CreateObject("Main Camera");
    object.transform().SetLocalPosition({0, 0, -10});
    Camera& camera = object.AddComponent<Camera>();
    camera.orthographicSize = orthographicSize;
    return camera;
}

GameObject& MakeCanvas(World& world, const std::string& name, int sortingOrder) {
    return content::ui::MakeCanvas(world.CreateObject(name), sortingOrder);
}

Image& AddBackdrop(GameObject& parent, const std::string& name, Color color) {
    auto& image = content::ui::AddStretched(parent, name).AddComponent<Image>();
    image.SetColor(color);
    return image;
}

void SoundBoard::Awake() {
    // Play uses this source without a null check, so it has to be added here.
    gameObject().AddComponent<AudioSource>();
}

void SoundBoard::Play(const std::string& name, float volumeScale) {
    SoundBoard* board = FindObjectOfType<SoundBoard>();
    // A scene without a board stays silent, so callers need not check for one.
    if (!board) {
        return;
    }
    if (framework::ClipRef clip = framework::AudioClips::Load(name)) {
        board->GetComponent<AudioSource>()->PlayOneShot(std::move(clip), volumeScale);
    }
}

namespace {

GameObject* FindNamed(World& world, const std::string& name) {
    GameObject* found = nullptr;
    Scene& scene = world.activeScene();
    for (size_t i = 0; i < scene.rootCount() && !found; ++i) {
        // The visit runs through the whole tree even after a match, so the inner test on found
        // keeps the first match when names repeat.
        scene.GetRoot(i).VisitTree([&](GameObject& object) {
            if (!found && object.name() == name) {
                found = &object;
            }
        });
    }
    return found;
}

}  // namespace

Vector2 ScreenPointOf(World& world, const std::string& objectName) {
    GameObject* object = FindNamed(world, objectName);
    Camera* camera = Camera::main();
    if (!object || !camera) {
        return {};
    }
    const Vector3 point = camera->WorldToScreenPoint(object->transform().position());
    return {point.x, point.y};
}

Vector2 ControlCentre(World& world, const std::string& objectName) {
    GameObject* object = FindNamed(world, objectName);
    Graphic* graphic = object ? object->GetComponent<Graphic>() : nullptr;
    // The canvas is looked for on the topmost object only; a control under a canvas nested deeper
    // gives the default point.
    Canvas* canvas = object ? object->root().GetComponent<Canvas>() : nullptr;
    if (!graphic || !canvas) {
        return {};
    }
    const Corners corners = graphic->ScreenCorners(*canvas);
    // Corners 0 and 2 are taken as opposite: (100, 200) and (300, 260) give the centre (200, 230).
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

}  // namespace pawpair::examples
