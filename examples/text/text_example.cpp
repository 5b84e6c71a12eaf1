// Text and fills: the nine alignments, sizes and weights, emoji inside text, text standing in
// the world, and images filled horizontally, vertically and radially, next to a greyed button.
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/render/model_renderer.h"
#include "engine/render/text_mesh.h"
#include "examples/example.h"
#include "examples/example_kit.h"

namespace pawpair::examples {

using namespace engine;

namespace {

// Swings the fill of its images between empty and full, each a little behind the one before.
class FillSwing final : public Component {
  public:
    // Weak references, so an image that has gone is skipped in Update. The position in the list
    // sets how far each image lags.
    std::vector<WeakRef<Image>> images;

  protected:
    void Update() override {
        const auto t = static_cast<float>(Time::time());
        for (size_t i = 0; i < images.size(); ++i) {
            if (images[i]) {
                // The sine is scaled from -1..1 to 0..1, the range between empty and full. A cycle
                // takes about 4.2 s, and each index lags by one radian, about 0.67 s. At time 0
                // the first three images stand near 0.5, 0.08 and 0.05.
                images[i]->SetFillAmount(0.5f + 0.5f * std::sin(t * 1.5f - static_cast<float>(i)));
            }
        }
    }
};

void AddAlignments(GameObject& canvas) {
    // The order has to match the values of TextAlignment, because the index is cast to it below; a
    // reordered name would caption the wrong alignment.
    const char* names[] = {"UpperLeft",  "UpperCenter",  "UpperRight",
                           "MiddleLeft", "MiddleCenter", "MiddleRight",
                           "LowerLeft",  "LowerCenter",  "LowerRight"};
    for (int i = 0; i < 9; ++i) {
        // Column and row come from the index: i = 5 gives column 1 and row 1, so (330, -550).
        // Cells of 310 x 150 on a pitch of 330 x 170 leave gaps of 20 both ways.
        const Vector2 at{static_cast<float>(i % 3 - 1) * 330,
                         -380 - static_cast<float>(i / 3) * 170};
        AddImage(canvas, std::string{names[i]} + " box", "Shapes/Panel", {0.93f, 0.88f, 0.82f, 1},
                 {0.5f, 1}, at, {310, 150});
        // The label area is smaller than its box, 280 x 124 in 310 x 150, so text aligned to an
        // edge keeps a margin of 15 at the sides and 13 above and below.
        AddLabel(canvas, names[i], names[i], 34, palette::kInk, {0.5f, 1}, at, {280, 124},
                 static_cast<TextAlignment>(i));
    }
}

void AddSizes(GameObject& canvas) {
    const Vector2 top{0.5f, 1};
    AddLabel(canvas, "small", "Small", 36, palette::kInk, top, {-330, -920}, {300, 100});
    AddLabel(canvas, "medium", "Medium", 56, palette::kInk, top, {0, -920}, {300, 100});
    AddLabel(canvas, "large", "Large", 84, palette::kInk, top, {330, -920}, {330, 110},
             TextAlignment::MiddleCenter, true);
    AddLabel(canvas, "emoji", "Coins 🪙 350    Lives ❤ 5    🐼🐨🐯", 50, palette::kBlue,
             top, {0, -1030}, {1000, 90});
}

// Each filling image is paired with a pale one of the same sprite, place and size, added first, so
// the unfilled share stays visible. Change the position or size of both together.
void AddFills(GameObject& canvas, FillSwing& swing) {
    const Vector2 bottom{0.5f, 0};
    AddImage(canvas, "bar back", "Shapes/Bar", {0.86f, 0.8f, 0.74f, 1}, bottom, {-150, 640},
             {620, 44});
    Image& bar = AddImage(canvas, "countDownBar", "Shapes/Bar", palette::kGreen, bottom,
                          {-150, 640}, {620, 44});
    bar.SetFillMethod(FillMethod::Horizontal);
    AddImage(canvas, "column back", "Shapes/Panel", {0.86f, 0.8f, 0.74f, 1}, bottom, {330, 560},
             {110, 300});
    Image& column =
        AddImage(canvas, "column", "Shapes/Panel", palette::kBlue, bottom, {330, 560}, {110, 300});
    column.SetFillMethod(FillMethod::Vertical);
    AddImage(canvas, "clock back", "Shapes/Circle", {0.86f, 0.8f, 0.74f, 1}, bottom, {-330, 400},
             {200, 200});
    Image& clock =
        AddImage(canvas, "clock", "Shapes/Circle", palette::kPink, bottom, {-330, 400}, {200, 200});
    clock.SetFillMethod(FillMethod::Radial360);
    clock.SetFillOrigin(2);
    // The order decides the lag in FillSwing: the bar leads, the column follows one step behind
    // and the clock two.
    swing.images = {&bar, &column, &clock};

    AddImage(canvas, "button", "Shapes/Button", palette::kOrange, bottom, {-20, 430}, {260, 110});
    AddLabel(canvas, "button label", "Play", 50, Color::White(), bottom, {-20, 434}, {240, 100},
             TextAlignment::MiddleCenter, true);
    Image& greyed = AddImage(canvas, "greyed", "Shapes/Button", palette::kOrange, bottom,
                             {-20, 300}, {260, 110});
    // Sprite and colour are the same as on the Play button above; this material value makes the
    // difference between them. Both buttons are just an image with a label, with no click handling
    // attached here.
    greyed.material().SetFloat("_Intensity", 1);
    AddLabel(canvas, "greyed label", "Locked", 50, Color::White(), bottom, {-20, 304}, {240, 100},
             TextAlignment::MiddleCenter, true);
}

// A tile with a counter standing on it in the world, as a bomb shows its turns left.
void AddWorldText(World& world) {
    MakeCamera(world, 20).transform().SetLocalPosition({0, 0, -10});
    GameObject& tile = world.CreateObject("bomb tile");
    tile.transform().SetLocalPosition({7, -15.5f, 0});
    tile.AddComponent<ModelRenderer>().SetBillboard("Shapes/TileBase", {4.5f, 4.85f});
    auto& counter = tile.CreateChild("counter").AddComponent<TextMesh>();
    // The offset is relative to the tile, so the counter follows when the tile moves. The negative
    // z brings it half a unit nearer the camera, in front of the tile's face; it ends up at (7,
    // -15.3, -0.5) in the world.
    counter.transform().SetLocalPosition({0, 0.2f, -0.5f});
    counter.SetText("7");
    counter.SetCharacterSize(3.2f);
    counter.SetBold(true);
    counter.SetColor(palette::kPink);
}

void BuildTextScene(World& world) {
    // The bomb tile lives in the world and is seen through the camera, while everything after it
    // hangs under the canvas.
    AddWorldText(world);
    GameObject& canvas = MakeCanvas(world, "Labels");
    AddLabel(canvas, "title", "Text and fills", 76, palette::kInk, {0.5f, 1}, {0, -120},
             {1000, 120}, TextAlignment::MiddleCenter, true);
    AddLabel(canvas, "lines", "Quicksand for words,\nNoto Color Emoji for art", 42,
             palette::kInk.WithAlpha(0.65f), {0.5f, 1}, {0, -225}, {1000, 110});
    AddAlignments(canvas);
    AddSizes(canvas);
    // The swing sits on the canvas object itself and starts with an empty list, which AddFills
    // fills once its images exist.
    AddFills(canvas, canvas.AddComponent<FillSwing>());
}

}  // namespace

Example TextExample() {
    // With no script, RunScripted posts no pointer actions, and the fills still move because they
    // follow the clock.
    return {.name = "text",
            .summary = "text alignments, sizes, emoji in text, world text and image fills",
            .background = palette::kCream,
            .build = BuildTextScene,
            .script = {}};
}

}  // namespace pawpair::examples
