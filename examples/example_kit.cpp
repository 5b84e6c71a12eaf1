#include "examples/example_kit.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/backend/sdl/emoji_sheet.h"
#include "engine/backend/sdl/shape_art.h"
#include "engine/synth/synthesizer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"

namespace pawpair::examples {

using namespace engine;

namespace {

// Faces, farm, forest, sea and birds: one kind of tile each.
const char* const kAnimals[kAnimalCount] = {
    "🐶", "🐱",    "🐭", "🐹", "🐰", "🦊", "🐻", "🐼",    "🐨",    "🐯",    "🦁",
    "🐮", "🐷",    "🐸", "🐵", "🐔", "🐧",    "🐤", "🦆", "🦉", "🐴",    "🦄",
    "🐝", "🦋", "🐞", "🐢", "🐙", "🦀", "🐠", "🐬",    "🐳",    "🦔",
};

struct Icon {
    const char* name;
    const char* emoji;
};
const Icon kIcons[] = {
    {"hint", "💡"},     {"shuffle", "🔀"}, {"undo", "↩️"}, {"time", "⏰"},
    {"coin", "🪙"},  {"star", "⭐"},    {"heart", "❤"},     {"home", "🏠"},
    {"sparkles", "✨"}, {"gift", "🎁"},    {"trophy", "🏆"},    {"paw", "🐾"},
};

void AddShape(SdlDriver& driver, const std::string& name, const PixelImage& image) {
    driver.textures().Add(name, image);
}

// A tile base: a raised face over a darker rim, so that tiles read as small blocks.
PixelImage TileBase() {
    constexpr int kSize = 128;
    constexpr int kRim = 10;
    PixelImage tile{kSize, kSize + kRim};
    tile.DrawOver(
        RoundedRectangle(kSize, kSize, 26, {0.78f, 0.72f, 0.66f, 1}, {0.7f, 0.63f, 0.58f, 1}), 0,
        kRim);
    tile.DrawOver(RoundedRectangle(kSize, kSize, 26, Color::White(), {0.94f, 0.92f, 0.9f, 1}, 3,
                                   {0.9f, 0.86f, 0.82f, 1}),
                  0, 0);
    return tile;
}

PixelImage Glow() {
    constexpr int kSize = 64;
    PixelImage glow = SoftShadow(kSize / 2, kSize / 2, kSize / 4.0f, kSize / 4.0f, 1);
    PixelImage white{glow.width(), glow.height()};
    for (int y = 0; y < glow.height(); ++y) {
        for (int x = 0; x < glow.width(); ++x) {
            white.At(x, y) = {255, 255, 255, glow.At(x, y).a};
        }
    }
    return white;
}

}  // namespace

std::string AnimalSprite(int kind) {
    return "Animals/" + std::to_string(((kind % kAnimalCount) + kAnimalCount) % kAnimalCount);
}

void MakeExampleArt(SdlDriver& driver) {
    AddShape(driver, "Shapes/TileBase", TileBase());
    AddShape(driver, "Shapes/Panel",
             RoundedRectangle(512, 512, 56, Color::White(), {0.97f, 0.95f, 0.93f, 1}));
    AddShape(driver, "Shapes/Button",
             RoundedRectangle(320, 128, 64, Color::White(), {0.86f, 0.86f, 0.86f, 1}, 4,
                              {0.8f, 0.8f, 0.8f, 1}));
    AddShape(driver, "Shapes/Circle",
             RoundedRectangle(128, 128, 64, Color::White(), Color::White()));
    AddShape(driver, "Shapes/Bar", RoundedRectangle(256, 32, 16, Color::White(), Color::White()));
    AddShape(driver, "Shapes/Shadow", SoftShadow(512, 512, 56, 32, 0.45f));
    AddShape(driver, "Shapes/Glow", Glow());

    std::vector<EmojiSprite> sprites;
    for (int kind = 0; kind < kAnimalCount; ++kind) {
        sprites.push_back({AnimalSprite(kind), kAnimals[kind]});
    }
    for (const Icon& icon : kIcons) {
        sprites.push_back({std::string{"Icons/"} + icon.name, icon.emoji});
    }
    AddEmojiSheet(driver.textures(), driver.fonts(), "Emoji", sprites, 136);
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
    if (const SoundRecipeBook* book = LoadSoundRecipes()) {
        clips_ = MakeClips(*book);
    }
}

void SoundBoard::Play(const std::string& name, float volumeScale) {
    SoundBoard* board = FindObjectOfType<SoundBoard>();
    if (!board) {
        return;
    }
    auto clip = std::find_if(board->clips_.begin(), board->clips_.end(),
                             [&](const auto& candidate) { return candidate->name() == name; });
    if (clip != board->clips_.end()) {
        board->GetComponent<AudioSource>()->PlayOneShot(*clip, volumeScale);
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
