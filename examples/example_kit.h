#pragma once

#include <string>

#include "content/art.h"
#include "engine/camera/camera.h"
#include "engine/core/component.h"
#include "engine/render/draw_list.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pawpair::examples {

// The examples draw the content's art (content/art.h). Any integer names an animal: kinds wrap
// around the content's kAnimalKinds.
inline constexpr int kAnimalCount = content::kAnimalKinds;
std::string AnimalSprite(int kind);

// Interface colours of the examples.
namespace palette {
inline constexpr engine::Color kInk{0.25f, 0.2f, 0.3f, 1};
inline constexpr engine::Color kCream{1, 0.97f, 0.9f, 1};
inline constexpr engine::Color kGreen{0.36f, 0.78f, 0.45f, 1};
inline constexpr engine::Color kOrange{1, 0.6f, 0.3f, 1};
inline constexpr engine::Color kBlue{0.35f, 0.6f, 0.95f, 1};
inline constexpr engine::Color kPink{0.98f, 0.45f, 0.6f, 1};
inline constexpr engine::Color kYellow{1, 0.83f, 0.3f, 1};
}  // namespace palette

// An orthographic camera at z = -10 looking along +z, tagged main.
engine::Camera& MakeCamera(engine::World& world, float orthographicSize);
// A canvas laid out at 1080 x 1920, scaled to the screen.
engine::GameObject& MakeCanvas(engine::World& world, const std::string& name, int sortingOrder = 0);

// A control under `parent`, its centre `position` away from the parent's anchor point `anchor`
// (fractions of the parent), `size` in canvas units.
engine::GameObject& AddControl(engine::GameObject& parent, const std::string& name,
                               engine::Vector2 anchor, engine::Vector2 position,
                               engine::Vector2 size);
engine::Image& AddImage(engine::GameObject& parent, const std::string& name,
                        const std::string& sprite, engine::Color color, engine::Vector2 anchor,
                        engine::Vector2 position, engine::Vector2 size);
engine::Text& AddLabel(engine::GameObject& parent, const std::string& name, const std::string& text,
                       float fontSize, engine::Color color, engine::Vector2 anchor,
                       engine::Vector2 position, engine::Vector2 size,
                       engine::TextAlignment alignment = engine::TextAlignment::MiddleCenter,
                       bool bold = false);
// Stretched over the whole of its parent.
engine::Image& AddBackdrop(engine::GameObject& parent, const std::string& name,
                           engine::Color color);

// Plays the content's sounds ("Sounds/buttonClick", ...) as one-shots from an audio source on
// its own object. Reach it with SoundBoard::Play from anywhere in the scene.
class SoundBoard final : public engine::Component {
  public:
    static void Play(const std::string& name, float volumeScale = 1);

  protected:
    void Awake() override;
};

// Screen pixels of an object's world position through the main camera.
engine::Vector2 ScreenPointOf(engine::World& world, const std::string& objectName);
// Screen pixels of an interface object's centre.
engine::Vector2 ControlCentre(engine::World& world, const std::string& objectName);

}  // namespace pawpair::examples
