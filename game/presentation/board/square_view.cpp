/*
 * Swaps the model a tile shows and plays its selection. Set puts a new model on the holder and
 * records the pivot's rest rotation, which SetPress rocks around and Reset restores. The shake
 * scales the tile root while the rocking turns the pivot, so the two tweens work on different
 * transforms. Objects are held by weak references and looked up before use, since a tile may lack
 * any of them.
 */
#include "game/presentation/board/square_view.h"

#include "engine/core/world.h"
#include "engine/resources/resources.h"
#include "engine/tween/tweens.h"
#include "game/common/report.h"

namespace pawpair {

namespace {

constexpr float kRockDegrees = 20;
constexpr float kRockSeconds = 1;
constexpr float kShakeSeconds = 0.2f;
constexpr float kShakeStrength = 0.2f;

}  // namespace

engine::GameObject* SquareView::Pivot() const {
    engine::GameObject* holder = parent.Get();
    return holder != nullptr ? holder->parent() : nullptr;
}

void SquareView::Set(const TileData& g, int32_t newCol, int32_t newRow, float rotationOffset) {
    col = newCol;
    row = newRow;
    if (engine::GameObject* old = modelInstance.Get()) {
        engine::Destroy(*old);
    }
    // Cleared at once, so that if no new model can be made below, the tile refers to none instead
    // of to the destroyed one.
    modelInstance.Reset();
    engine::GameObject* holder = parent.Get();
    if (holder == nullptr) {
        Report::Warning("SquareView::Set", "tile " + gameObject().name() + " has no model holder");
    } else if (const engine::Template* model = engine::Resources::LoadTemplate(g.model)) {
        if (engine::GameObject* instance = engine::Instantiate(*model, holder)) {
            engine::Transform& placed = instance->transform();
            // The theme's offset adds to the lift: an offset of y = 1 puts the model at 0.7 + 1 =
            // 1.7.
            placed.SetLocalPosition(engine::Vector3{0, kModelLift, 0} + g.offset);
            // Added to the angles the template brings along, so a model authored with a turn keeps
            // it.
            placed.SetLocalEulerAngles(placed.localEulerAngles() +
                                       engine::Vector3{0, rotationOffset, 0});
            modelInstance = instance;
        }
    } else {
        Report::Warning("SquareView::Set", "tile model " + g.model + " not found");
    }
    if (engine::GameObject* pivot = Pivot()) {
        pivot->transform().SetLocalEulerAngles(engine::Vector3{});
        rotationCache = pivot->transform().localEulerAngles();
    }
}

void SquareView::SetPress() {
    engine::Transform& root = transform();
    // The tile can be destroyed before the shake ends, so the callback holds a weak reference and
    // not `this`.
    engine::WeakRef<engine::GameObject> self{gameObject()};
    engine::Tweens::ShakeScale(root, kShakeSeconds,
                               engine::Vector3{kShakeStrength, kShakeStrength, kShakeStrength}, 10,
                               90, true)
        .OnComplete([self] {
            if (self) {
                self->transform().SetLocalScale(
                    engine::Vector3{kRestScale, kRestScale, kRestScale});
            }
        });
    if (engine::GameObject* pivot = Pivot()) {
        // Starts at one end of the swing so that the yoyo runs evenly about the rest rotation: -20
        // degrees at once, +20 after one second, -20 again after two.
        pivot->transform().SetLocalEulerAngles(rotationCache +
                                               engine::Vector3{0, 0, -kRockDegrees});
        engine::Tweens::LocalRotate(
            pivot->transform(), rotationCache + engine::Vector3{0, 0, kRockDegrees}, kRockSeconds)
            .SetEase(engine::Ease::InOutQuad)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    if (engine::GameObject* selected = effect.Get()) {
        selected->SetActive(true);
    }
}

void SquareView::Reset() {
    transform().SetLocalScale(engine::Vector3{kRestScale, kRestScale, kRestScale});
    if (engine::GameObject* selected = effect.Get()) {
        selected->SetActive(false);
    }
    if (engine::GameObject* pivot = Pivot()) {
        // The rocking loops without end, so it has to be killed here. The rest rotation is written
        // after the kill, overriding whatever angle the tween leaves.
        engine::Tweens::Kill(pivot->transform(), true);
        pivot->transform().SetLocalEulerAngles(rotationCache);
    }
}

void SquareView::OnDisable() {
    if (engine::GameObject* bomb = boom.Get()) {
        engine::Destroy(*bomb);
    }
    boom.Reset();
}

void SquareView::OnPairEvent() {
    // Holder and pivot are left in place, so a later Set can put a new model on the same tile.
    if (engine::GameObject* model = modelInstance.Get()) {
        engine::Destroy(*model);
    }
    modelInstance.Reset();
}

}  // namespace pawpair
