/*
 * Builds the pet models, the shop cards and the shop frame out of engine objects, and registers
 * the builders as templates that are made by path. The shop frame hands the card's template and a
 * shared notice to its PetsView, and a card carries an empty holder for the pet's model. One pose
 * table feeds both the models' animators and PetPoseValue, so a pose added there reaches both.
 * RegisterPets registers the card ahead of the shop, whose builder loads the card by its path.
 */
#include "content/pet_templates.h"

#include <memory>
#include <string>

#include "content/game_art.h"
#include "content/ui_kit.h"
#include "engine/animation/animator.h"
#include "engine/render/model_renderer.h"
#include "engine/resources/resources.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/rect_transform.h"
#include "game/meta/pets/enemy_mover.h"
#include "game/meta/pets/pet_item.h"
#include "game/meta/pets/pet_resource.h"
#include "game/meta/pets/pet_ui.h"
#include "game/meta/pets/pets_view.h"
#include "game/meta/pets/shop_notice.h"
#include "game/presentation/dialogs/coin_ui.h"

namespace pawpair::content {

using namespace engine;
namespace palette = ui::palette;

namespace {

constexpr const char* kCellPath = "PetUI/PetItem";

// Fourteen pets make five rows of three, which fit the narrowest phone (886 units across) with
// the close button that stands out of the panel's corner.
constexpr Vector2 kCellSize{240, 280};
// Three columns take 3 * 240 + 2 * 16 = 752 of the grid's 760 units, and five rows take 5 * 280 +
// 4 * 14 = 1456 of its 1480. A wider card or gap soon costs a column.
constexpr Vector2 kCellSpacing{16, 14};
constexpr Vector2 kPanelSize{800, 1780};
constexpr Vector2 kGridSize{760, 1480};
constexpr double kCheerSeconds = 0.6;
constexpr Vector2 kNoticeSize{740, 120};

// One row of the pose table: the value of the animator's integer that selects the pose, the motion
// the renderer plays for it, and how long it holds against later values (0 for no hold).
struct PetPose {
    const char* name;
    int32_t value;
    ModelMotion motion;
    double holdSeconds;
};
// The cheer of a pet bought, put to use or dropped plays out although the walker writes walk or
// idle every frame.
constexpr PetPose kPetPoses[] = {{"Walk", EnemyMover::kWalk, ModelMotion::Hop, 0},
                                 {"Cheer", EnemyMover::kCheer, ModelMotion::Jump, kCheerSeconds},
                                 {"Stretch", EnemyMover::kIdleTwo, ModelMotion::Wiggle, 0},
                                 {"Look", EnemyMover::kIdleThree, ModelMotion::Turn, 0}};
// Whatever else "animation" holds.
constexpr const char* kIdlePose = "Idle";
// A 0.2-unit pet at scale 2.25 stands 144 units tall on its card.
constexpr float kAvatarScale = 320;

// The animator and the renderer are tied together by the pose names alone: both calls in the loop
// must get the same name, or the pose is selected without its motion. The face is centred half its
// size above the root, so its lower edge lies at the root's origin, and a pet of size 0.2 has its
// centre at 0.1.
std::unique_ptr<GameObject> BuildPetModel(const PetData& pet) {
    auto root = GameObject::Create(pet.id);
    root->transform().SetLocalScale(Vector3::One() * pet.scale);
    auto& renderer = root->AddComponent<ModelRenderer>();
    // The emoji font draws its animals looking left: a negative width mirrors them, so they look
    // where they walk.
    renderer.SetFaces({ModelFace{.sprite = PetSprite(pet.id),
                                 .center = {0, pet.size / 2, 0},
                                 .size = {-pet.size, pet.size},
                                 .rotation = Quaternion::Identity(),
                                 .color = Color::White()}});
    renderer.SetFacesCamera(true);
    auto& animator = root->AddComponent<Animator>();
    animator.AddInteger(EnemyMover::kAnimation);
    for (const PetPose& pose : kPetPoses) {
        animator.AddPose(pose.name, {{EnemyMover::kAnimation, AnimatorCompare::Equals, pose.value}},
                         pose.holdSeconds);
        renderer.SetPoseMotion(pose.name, pose.motion);
    }
    // Added without a condition, so that it covers the values that no row of the table matches.
    animator.AddPose(kIdlePose);
    return root;
}

// Builds a card with no pet in it: the name and the price are empty labels, and "Model" is an
// empty holder. The parts are handed to PetItem through its fields, so a part added here is out of
// its reach until it has a field too.
std::unique_ptr<GameObject> BuildPetItem() {
    auto root = GameObject::Create("PetItem");
    root->AddComponent<RectTransform>().SetSizeDelta(kCellSize);
    auto& item = root->AddComponent<PetItem>();
    // The card button spans the whole 240 x 280 cell, so a tap beside the price button still means
    // "use".
    const ui::Button card = ui::AddButton(*root, "UseButton", "", palette::kCream, ui::kCentre,
                                          {0, 0}, kCellSize, ui::On(item, &PetItem::Use));
    item.useButton = card.button.gameObject();
    // The holder sits 58 units under the card's centre because a model grows upwards from its
    // origin. Its own 10 x 10 size does not limit the model; the scale set next turns world units
    // into card units.
    GameObject& avatar = ui::AddControl(*root, "Model", ui::kCentre, {0, -58}, {10, 10});
    avatar.transform().SetLocalScale(Vector3::One() * kAvatarScale);
    item.parent = avatar;
    item.petName = ui::AddLabel(*root, "Name", "", 40, palette::kInk, ui::kTop, {0, -34}, {230, 52},
                                TextAlignment::MiddleCenter, true);
    const ui::Button buy = ui::AddButton(*root, "BuyButton", "", palette::kGreen, ui::kBottom,
                                         {0, 44}, {200, 72}, ui::On(item, &PetItem::Unlock));
    ui::AddImage(buy.button.gameObject(), "Coin", IconSprite("coin"), Color::White(), ui::kCentre,
                 {-62, 0}, {50, 50})
        .SetRaycastTarget(false);
    // The label moves 22 units to the right to leave room for the coin, which takes -87 to -37 of
    // a button that reaches from -100 to 100.
    buy.label.SetFontSize(40);
    buy.label.gameObject().GetComponent<RectTransform>()->SetAnchoredPosition({22, 0});
    item.button = buy.button.gameObject();
    item.cost = buy.label;
    // The tick, the hint below and the price button share the place {0, 44} at the card's foot.
    // All three are left active here, and PetItem holds the object of each.
    Image& tick = ui::AddImage(*root, "Tick", IconSprite("check"), Color::White(), ui::kBottom,
                               {0, 44}, {70, 70});
    tick.SetRaycastTarget(false);
    item.tick = tick.gameObject();
    Text& hint = ui::AddLabel(*root, "UseHint", PetItem::kTapToUse, 34,
                              palette::kInk.WithAlpha(0.7f), ui::kBottom, {0, 44}, {220, 60});
    item.useHint = hint.gameObject();
    return root;
}

// Over the cards' last row for a moment, above the balance; it takes no taps.
ShopNotice& AddShopNotice(GameObject& panel) {
    // Two objects are needed: the ShopNotice sits on the holder, which stays active, while the
    // visible part under it starts switched off. With the component on the inner object, it would
    // be switched off along with the panel and the text.
    GameObject& holder = ui::AddControl(panel, "ShopNotice", ui::kBottom, {0, 230}, kNoticeSize);
    GameObject& notice = ui::AddStretched(holder, "Notice");
    ui::AddImage(notice, "Panel", "Shapes/Button", palette::kInk.WithAlpha(0.9f), ui::kCentre,
                 {0, 0}, kNoticeSize)
        .SetRaycastTarget(false);
    Text& text =
        ui::AddLabel(notice, "Text", "", 38, Color::White(), ui::kCentre, {0, 0},
                     {kNoticeSize.x - 40, kNoticeSize.y - 20}, TextAlignment::MiddleCenter, true);
    notice.SetActive(false);
    auto& said = holder.AddComponent<ShopNotice>();
    said.notice = notice;
    said.text = text;
    return said;
}

std::unique_ptr<GameObject> BuildPetUI() {
    auto shell = ui::BuildShell<PetUI>(
        "PetUI", {.panelSize = kPanelSize, .title = "Pets", .closable = true});
    // The offset is to the list's centre: -130 - 740 = -870 puts its top edge 130 units under the
    // panel's top. It ends at 1610 of 1780, which leaves 170 units for the balance.
    GameObject& list =
        ui::AddControl(shell.panel, "List", ui::kTop, {0, -130 - kGridSize.y / 2}, kGridSize);
    auto& grid = list.AddComponent<GridLayout>();
    grid.cellSize = kCellSize;
    grid.spacing = kCellSpacing;
    // The cards are made when the list is switched on, as the frame opens.
    list.SetActive(false);
    // Added while the list is off, so that the template and the parent are in place before the
    // component wakes.
    auto& view = list.AddComponent<PetsView>();
    view.itemTemplate = Resources::LoadTemplate(kCellPath);
    view.parent = list;
    list.SetActive(true);
    ui::AddImage(shell.panel, "CoinIcon", IconSprite("coin"), Color::White(), ui::kBottom,
                 {-95, 70}, {64, 64})
        .SetRaycastTarget(false);
    Text& coins = ui::AddLabel(shell.panel, "CoinText", "", 52, palette::kInk, ui::kBottom,
                               {60, 70}, {180, 80}, TextAlignment::MiddleLeft, true);
    coins.gameObject().AddComponent<CoinUI>().coinText = coins;
    // The notice goes on the panel and not on the list, where the grid would lay it out like a
    // card.
    view.notice = AddShopNotice(shell.panel);
    return shell.Finish();
}

}  // namespace

// Searches the table by exact name: "Look" gives kIdleThree, while "look" or an empty name falls
// through to kIdle.
int32_t PetPoseValue(const std::string& pose) {
    for (const PetPose& shown : kPetPoses) {
        if (pose == shown.name) {
            return shown.value;
        }
    }
    return EnemyMover::kIdle;
}

void RegisterPets() {
    for (const PetData& pet : PetResource::Instance().petDatas) {
        // The closure holds its own copy of the pet, since it can run long after the loop variable
        // is gone.
        Resources::RegisterTemplate(pet.Model, [pet] { return BuildPetModel(pet); });
    }
    Resources::RegisterTemplate(kCellPath, BuildPetItem);
    Resources::RegisterTemplate("PetUI/PetUI", BuildPetUI);
}

}  // namespace pawpair::content
