#pragma once

#include <string>

#include "content/game_art.h"
#include "content/ui_kit.h"
#include "engine/camera/camera.h"
#include "engine/core/component.h"
#include "engine/render/draw_list.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace pawpair::examples {

// The examples draw the content's art (content/game_art.h). Any integer names an animal: kinds wrap
// around the content's kAnimalKinds.
inline constexpr int kAnimalCount = content::kAnimalKinds;
std::string AnimalSprite(int kind);

// Interface colours and controls of the examples: the game's own.
namespace palette = content::ui::palette;
using content::ui::AddButtonLabel;
using content::ui::AddControl;
using content::ui::AddCountBadge;
using content::ui::AddIconButton;
using content::ui::AddImage;
using content::ui::AddLabel;
using content::ui::AddRibbon;
using content::ui::AddWedge;

// An orthographic camera at z = -10 looking along +z, tagged main.
engine::Camera& MakeCamera(engine::World& world, float orthographicSize);
// A canvas laid out at 1080 x 1920, scaled to the screen as the game's are.
engine::GameObject& MakeCanvas(engine::World& world, const std::string& name, int sortingOrder = 0);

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
