#include "examples/example_kit.h"

#include "engine/audio/audio_source.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "game/framework/audio/audio_clips.h"

namespace pawpair::examples {

using namespace engine;

std::string AnimalSprite(int kind) {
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
    GameObject& object = world.CreateObject(name);
    object.AddComponent<RectTransform>();
    auto& scaler = object.AddComponent<CanvasScaler>();
    scaler.SetReferenceResolution({1080, 1920});
    scaler.SetMatchWidthOrHeight(0.5f);
    object.AddComponent<Canvas>().SetSortingOrder(sortingOrder);
    return object;
}

GameObject& AddControl(GameObject& parent, const std::string& name, Vector2 anchor,
                       Vector2 position, Vector2 size) {
    GameObject& object = parent.CreateChild(name);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetSize(size);
    rect.SetAnchoredPosition(position);
    return object;
}

Image& AddImage(GameObject& parent, const std::string& name, const std::string& sprite, Color color,
                Vector2 anchor, Vector2 position, Vector2 size) {
    auto& image = AddControl(parent, name, anchor, position, size).AddComponent<Image>();
    image.SetSprite(sprite);
    image.SetColor(color);
    return image;
}

Text& AddLabel(GameObject& parent, const std::string& name, const std::string& text, float fontSize,
               Color color, Vector2 anchor, Vector2 position, Vector2 size, TextAlignment alignment,
               bool bold) {
    auto& label = AddControl(parent, name, anchor, position, size).AddComponent<Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(alignment);
    label.SetBold(bold);
    label.SetRaycastTarget(false);
    return label;
}

Image& AddBackdrop(GameObject& parent, const std::string& name, Color color) {
    GameObject& object = parent.CreateChild(name);
    auto& rect = object.AddComponent<RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    auto& image = object.AddComponent<Image>();
    image.SetColor(color);
    return image;
}

void SoundBoard::Awake() {
    gameObject().AddComponent<AudioSource>();
}

void SoundBoard::Play(const std::string& name, float volumeScale) {
    SoundBoard* board = FindObjectOfType<SoundBoard>();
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
    Canvas* canvas = object ? object->root().GetComponent<Canvas>() : nullptr;
    if (!graphic || !canvas) {
        return {};
    }
    const Corners corners = graphic->ScreenCorners(*canvas);
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

}  // namespace pawpair::examples
