// A Hard board of 13 x 8 animal tiles inside its empty ring. Click a tile, then another: a
// three-segment line joins them over the top of the board, and both burst into sparks.
#include <string>
#include <vector>

#include "engine/camera/camera.h"
#include "engine/core/random_streams.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"
#include "engine/render/model_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tweens.h"
#include "engine/ui/event_system.h"
#include "examples/example.h"
#include "examples/example_kit.h"

namespace pawpair::examples {

using namespace engine;

namespace {

// The matrix sizes with the empty ring, and the grid pitch, of the game's Hard board.
constexpr int kRows = 15;
// Both sizes count the ring, so tiles occupy rows 1 to 13 and columns 1 to 8. Those 104 cells must
// stay an even number, because DealKinds hands out kinds two at a time.
constexpr int kColumns = 10;
constexpr float kCell = 4.8f;
constexpr Color kSelected{1, 0.9f, 0.55f, 1};

// Centres the whole matrix, ring included, on the origin, with row 0 at the bottom. Column 0 lies
// at x = 2.4 - 24 = -21.6 and column 9 at 21.6; row 0 lies at y = -33.6 and row 14 at 33.6.
Vector3 CellPosition(int row, int col) {
    const float minX = kCell * 0.5f - kColumns * kCell * 0.5f;
    const float minY = kCell * 0.5f - kRows * kCell * 0.5f;
    return {minX + static_cast<float>(col) * kCell, minY + static_cast<float>(row) * kCell, 0};
}

// The script of BoardExample finds tiles by this name, so row 3, column 2 must stay "3_2" in both
// places.
std::string TileName(int row, int col) {
    return std::to_string(row) + "_" + std::to_string(col);
}

class ExampleTile final : public Component {
  public:
    // Matrix indices that count the ring, as CellPosition expects them; BuildBoard fills them in
    // right after adding the component.
    int row = 0;
    int col = 0;

    void Select(bool selected) {
        // Only the base is tinted, since this renderer sits on the tile itself and the animal has
        // its own on the child.
        GetComponent<ModelRenderer>()->SetColor(selected ? kSelected : Color::White());
        // Relies on the animal being the tile's first child, as BuildBoard creates it.
        Transform& model = gameObject().GetChild(0).transform();
        // The swing loops forever, so it has to be killed here; otherwise it would keep turning
        // the model after the angle is reset.
        Tweens::Kill(model);
        // A selected model starts at -12 degrees so that the yoyo to 12 swings evenly about
        // upright, half a second each way. A deselected one snaps straight to 0.
        model.SetLocalEulerAngles({0, 0, selected ? -12.0f : 0.0f});
        if (selected) {
            Tweens::LocalRotate(model, {0, 0, 12}, 0.5f)
                .SetEase(Ease::InOutQuad)
                .SetLoops(-1, LoopType::Yoyo);
        }
    }
};

// Takes taps on the tiles: the first selects, the second joins the pair with a line.
class PairPicker final : public Component {
  public:
    WeakRef<LineRenderer> line;
    WeakRef<ParticleSystem> bursts[2];

  protected:
    void Update() override {
        const Input& input = Input::Current();
        Camera* camera = Camera::main();
        // Acts only in the frame the press begins, and leaves presses on the interface alone so
        // that a booster button does not also pick a tile behind it.
        if (!input.pointerWentDown() || !camera ||
            EventSystem::Current().IsPointerOverGameObject()) {
            return;
        }
        // The collider and the ExampleTile share one object, so the hit leads straight to the
        // tile. A miss, or a hit on something that is not a tile, gives null.
        auto hit = Physics::Current().Raycast(camera->ScreenPointToRay(input.pointerPosition()));
        ExampleTile* tile = hit ? hit->gameObject().GetComponent<ExampleTile>() : nullptr;
        // A tile cannot pair with itself, so tapping the first one again changes nothing.
        if (!tile || tile == first_.Get()) {
            return;
        }
        // With no first tile, or with a pair already joined, this tap begins a new selection. Only
        // the state of a first tile without a second falls through to the join below.
        if (!first_ || second_) {
            StartOver();
            first_ = tile;
            tile->Select(true);
            SoundBoard::Play("Sounds/touchDown", 0.7f);
            return;
        }
        second_ = tile;
        tile->Select(true);
        Join(*first_, *tile);
        SoundBoard::Play("Sounds/touchUp");
    }

  private:
    // Resets both tiles and hides the line. It leaves first_ as it was, because the caller assigns
    // the new tile straight afterwards; either reference may be empty here.
    void StartOver() {
        for (ExampleTile* tile : {first_.Get(), second_.Get()}) {
            if (tile) {
                tile->Select(false);
            }
        }
        second_ = nullptr;
        if (line) {
            line->gameObject().SetActive(false);
        }
    }

    // Up from the first tile to the ring above the board, across, and down to the second.
    void Join(ExampleTile& a, ExampleTile& b) {
        const Vector3 from = CellPosition(a.row, a.col);
        const Vector3 to = CellPosition(b.row, b.col);
        // Row 14 is the top of the ring, at y = 33.6. For tiles 3_2 and 10_7 the line runs from
        // (-12, -19.2) up to 33.6, across to x = 12 and down to 14.4. It does not check for tiles
        // in between.
        const float ring = CellPosition(kRows - 1, 0).y;
        // Nearer the camera at z = -10 than the animals at -0.5; the bursts at -4 are nearer
        // still.
        constexpr float kLineDepth = -3;
        line->SetPositions({{from.x, from.y, kLineDepth},
                            {from.x, ring, kLineDepth},
                            {to.x, ring, kLineDepth},
                            {to.x, to.y, kLineDepth}});
        line->gameObject().SetActive(true);
        const Vector3 ends[2] = {from, to};
        for (int i = 0; i < 2; ++i) {
            if (bursts[i]) {
                bursts[i]->transform().SetPosition({ends[i].x, ends[i].y, -4});
                bursts[i]->Play();
            }
        }
    }

    WeakRef<ExampleTile> first_;
    WeakRef<ExampleTile> second_;
};

// Kinds for every interior cell, in pairs, shuffled.
std::vector<int> DealKinds(int cells, Rng& random) {
    std::vector<int> kinds;
    for (int i = 0; i < cells / 2; ++i) {
        const int kind = random.Range(0, kAnimalCount);
        kinds.insert(kinds.end(), {kind, kind});
    }
    random.Shuffle(kinds.begin(), kinds.end());
    return kinds;
}

void BuildBoard(World& world) {
    GameObject& board = world.CreateObject("Board");
    const std::vector<int> kinds =
        DealKinds((kRows - 2) * (kColumns - 2), world.Service<RandomStreams>().rules());
    // Advances once per interior cell, so it must visit exactly as many cells as DealKinds was
    // asked for.
    size_t next = 0;
    for (int row = 1; row < kRows - 1; ++row) {
        for (int col = 1; col < kColumns - 1; ++col) {
            GameObject& tile = board.CreateChild(TileName(row, col));
            tile.transform().SetLocalPosition(CellPosition(row, col));
            tile.AddComponent<ModelRenderer>().SetBillboard("Shapes/TileBase", {4.5f, 4.85f});
            // The collider fills the whole cell, slightly wider than the 4.5 base, so neighbouring
            // colliders meet and no tap falls between columns.
            tile.AddComponent<BoxCollider>().size = {kCell, kCell, 1};
            auto& info = tile.AddComponent<ExampleTile>();
            info.row = row;
            info.col = col;
            GameObject& model = tile.CreateChild("model");
            // Slightly in front of the base, so the animal is not hidden by it.
            model.transform().SetLocalPosition({0, 0.3f, -0.5f});
            model.AddComponent<ModelRenderer>().SetBillboard(AnimalSprite(kinds[next++]),
                                                             {3.6f, 3.6f});
        }
    }
}

void BuildHud(World& world) {
    GameObject& hud = MakeCanvas(world, "Hud");
    const Vector2 top{0.5f, 1};
    AddImage(hud, "top bar", "Shapes/Button", palette::kCream, top, {0, -90}, {1000, 130});
    AddLabel(hud, "LevelText", "LEVEL 12", 52, palette::kInk, top, {-250, -90}, {420, 100},
             TextAlignment::MiddleLeft, true);
    AddLabel(hud, "ScoreText", "Score: 1200", 48, palette::kInk, top, {230, -90}, {460, 100},
             TextAlignment::MiddleRight);
    AddImage(hud, "countdown back", "Shapes/Bar", {0.85f, 0.8f, 0.75f, 1}, top, {0, -190},
             {900, 36});
    // Same place and size as its back, so at a fill of 0.72 the green covers 648 of the 900 units
    // and the back shows in the rest.
    Image& bar =
        AddImage(hud, "countDownBar", "Shapes/Bar", palette::kGreen, top, {0, -190}, {900, 36});
    bar.SetFillMethod(FillMethod::Horizontal);
    bar.SetFillAmount(0.72f);
    const char* boosters[] = {"hint", "shuffle", "undo", "time"};
    for (int i = 0; i < 4; ++i) {
        // Spreads four buttons evenly about the centre, at x = -345, -115, 115 and 345. At 160
        // wide they leave gaps of 70.
        const Vector2 at{(static_cast<float>(i) - 1.5f) * 230, 110};
        const std::string name = boosters[i];
        AddIconButton(hud, name + " button", name, palette::kCream, {0.5f, 0}, at, 160, nullptr);
        // The counts come out as 3, 2, 1 and 3.
        AddCountBadge(hud, name + " count", {0.5f, 0}, at + Vector2{55, 55}, 64)
            .SetText(std::to_string(3 - i % 3));
    }
}

ParticleSystem& MakeBurst(World& world, const std::string& name) {
    auto& burst = world.CreateObject(name).AddComponent<ParticleSystem>();
    ParticleSettings& settings = burst.settings();
    settings.sprite = "Shapes/Glow";
    settings.burstCount = 24;
    settings.lifetime = 0.8f;
    settings.minSpeed = 8;
    settings.maxSpeed = 24;
    settings.startSize = 4.5f;
    settings.endSize = 1;
    settings.startColor = {1, 0.95f, 0.6f, 1};
    settings.endColor = palette::kPink.WithAlpha(0);
    // Over the 0.8 second lifetime this pulls a spark down by about 8 units, half of 25 times 0.8
    // squared, while its colour fades to fully transparent.
    settings.gravity = {0, -25, 0};
    burst.SetSortingLayerName("Foreground");
    return burst;
}

void BuildBoardScene(World& world) {
    // The board fills the view's width, with room above and below for the interface.
    MakeCamera(world, 44).transform().SetLocalPosition({0, 1.5f, -10});
    BuildBoard(world);
    GameObject& lineObject = world.CreateObject("line");
    auto& line = lineObject.AddComponent<LineRenderer>();
    line.SetWidth(0.7f);
    line.SetColor(palette::kOrange);
    line.SetSortingLayerName("Foreground");
    // Hidden until PairPicker joins a pair and activates it with fresh positions.
    lineObject.SetActive(false);
    auto& picker = world.CreateObject("PairPicker").AddComponent<PairPicker>();
    // The picker keeps only weak references; the line and the bursts belong to objects created in
    // the world.
    picker.line = &line;
    picker.bursts[0] = &MakeBurst(world, "burst 1");
    picker.bursts[1] = &MakeBurst(world, "burst 2");
    world.CreateObject("Sounds").AddComponent<SoundBoard>();
    BuildHud(world);
}

}  // namespace

Example BoardExample() {
    return {
        .name = "board",
        .summary = "a Hard board of emoji tiles; click two tiles to join them with a line",
        .background = {0.62f, 0.83f, 0.76f, 1},
        .build = BuildBoardScene,
        .script = [](World& world, int frame) -> std::vector<ScriptedPointer> {
            // The clicks come 25 frames apart, so a run shows the single selection first and then
            // the joined pair.
            if (frame == 20) {
                return {{ScriptedPointer::Action::Click, ScreenPointOf(world, TileName(3, 2))}};
            }
            if (frame == 45) {
                return {{ScriptedPointer::Action::Click, ScreenPointOf(world, TileName(10, 7))}};
            }
            return {};
        }};
}

}  // namespace pawpair::examples
