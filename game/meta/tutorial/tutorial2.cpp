/*
 * Runs the staged tutorial boards one after another and keeps their canvas in step with the frame.
 * Start moves the board to the scene's roots, fits it and opens the first stage; UpdateTutorial is
 * the step to each next one. Since the board is then outside the frame's tree, Update, OnDisable
 * and OnDestroy show, hide and destroy it by hand. currentTutorial and started_ let ShowBoard
 * restart an interrupted stage.
 */
#include "game/meta/tutorial/tutorial2.h"

#include "engine/camera/camera.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/render/particle_system.h"
#include "engine/routine/routines.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/common/report.h"
#include "game/flow/settings.h"
#include "game/framework/ui/stack_ui.h"
#include "game/meta/tutorial/sub_tutorial.h"
#include "game/presentation/dialogs/dialog_actions.h"

namespace pawpair {

void Tutorial2::Awake() {
    // Before the first frame that draws the frame, which may come before Start: a player who
    // has seen the tutorial may leave it; a newcomer goes through it.
    if (close) {
        close->SetActive(Settings::HasDemo());
    }
    if (gotit) {
        gotit->SetActive(false);
    }
}

void Tutorial2::Start() {
    started_ = true;
    if (engine::GameObject* stages = board.Get()) {
        stages->SetParent(nullptr, false);
        stages->transform().SetLocalPosition(engine::Vector3::Zero());
        stages->transform().SetLocalScale(engine::Vector3::One());
    }
    FitBoard();
    UpdateTutorial();
}

// With three stages, three calls take index from 0 to 3 and the fourth shows "Got it". That call
// returns before Deactive, so the last stage stays current and as it ended.
void Tutorial2::UpdateTutorial() {
    if (index >= static_cast<int32_t>(subTutorials.size())) {
        if (gotit) {
            gotit->SetActive(true);
        }
        return;
    }
    if (SubTutorial* current = currentTutorial.Get()) {
        current->Deactive();
    }
    currentTutorial = subTutorials[static_cast<size_t>(index)];
    // Raised before Active, so that stage() already gives this stage's 1-based number; the report
    // below names the same one.
    index = index + 1;
    if (SubTutorial* next = currentTutorial.Get()) {
        next->Active(*this);
    } else {
        Report::Error("Tutorial2::UpdateTutorial", "stage " + std::to_string(index) + " is gone");
    }
}

bool Tutorial2::TakesTaps() const {
    const auto* stack = dynamic_cast<const framework::StackUI*>(Listener());
    return isActiveAndEnabled() && (stack == nullptr || stack->Current() == this);
}

void Tutorial2::OnBackKey() {
    if (close && close->activeInHierarchy()) {
        OnCloseButtonClicked();
    }
}

void Tutorial2::Update() {
    const engine::GameObject* stages = board.Get();
    if (stages != nullptr && stages->activeSelf() != TakesTaps()) {
        ShowBoard(TakesTaps());
    }
    // The screen may have changed shape.
    FitBoard();
}

void Tutorial2::OnDisable() {
    ShowBoard(false);
}

void Tutorial2::OnDestroy() {
    if (engine::GameObject* stages = board.Get()) {
        engine::Destroy(*stages);
    }
    MonoFrame::OnDestroy();
}

// Does nothing when the board is already in the asked state, so a stage restarts only on a change
// from hidden to shown. Before Start nothing restarts, as UpdateTutorial has yet to open the first
// stage.
void Tutorial2::ShowBoard(bool shown) {
    engine::GameObject* stages = board.Get();
    if (stages == nullptr || stages->activeSelf() == shown) {
        return;
    }
    stages->SetActive(shown);
    if (shown) {
        FitBoard();
    }
    // Hiding ended the stage's routines, so it starts over; after the last stage the board is
    // left as it ended, under "Got it".
    const bool finished = gotit && gotit->activeSelf();
    if (shown && started_ && !finished) {
        if (SubTutorial* current = currentTutorial.Get()) {
            current->Active(*this);
        }
    }
}

void Tutorial2::FitBoard() {
    engine::GameObject* stages = board.Get();
    auto* canvas = stages != nullptr ? stages->GetComponentInChildren<engine::Canvas>() : nullptr;
    if (canvas == nullptr) {
        return;
    }
    canvas->FitToCurrentScreen();
    engine::Camera* eye = canvas->worldCamera();
    const engine::RectTransform* layout = canvas->GetComponent<engine::RectTransform>();
    if (eye == nullptr || layout == nullptr) {
        return;
    }
    // An orthographic size is half the view's height: a canvas 1280 units high gives 1280 / 200 =
    // 6.4. The canvas is fitted again only when the size changed.
    const float halfHeight = layout->sizeDelta().y / (2 * kCanvasUnitsPerWorldUnit);
    if (eye->orthographicSize != halfHeight) {
        eye->orthographicSize = halfHeight;
        canvas->FitToCurrentScreen();
    }
}

void Tutorial2::SetHandPosition(engine::Vector3 target) {
    // The running move is stopped first, so that two never pull the hand to different targets.
    engine::Routines::StopAll(*this);
    if (isActiveAndEnabled()) {
        engine::Routines::Start(*this, MoveHand(target));
    }
}

engine::Routine Tutorial2::MoveHand(engine::Vector3 target) {
    engine::WeakRef<engine::GameObject> moved = hand;
    if (!moved) {
        co_return;
    }
    // A hidden hand is put at the target at once instead of gliding there.
    if (!moved->activeSelf()) {
        moved->transform().SetPosition(target);
    }
    while (moved && moved->transform().position() != target) {
        engine::Transform& at = moved->transform();
        const engine::Vector3 offset = target - at.position();
        const float step = kHandSpeed * engine::Time::deltaTime();
        const float distance = offset.Magnitude();
        // At 8 units a second, a 0.02 s frame allows 0.16 units. Within that distance the hand
        // takes the target itself, so it can't overshoot and the loop can end; the division is
        // reached only with a distance above step, never with zero.
        at.SetPosition(distance <= step ? target : at.position() + offset * (step / distance));
        co_await engine::NextFrame();
    }
}

void Tutorial2::SetHandActive(bool value) {
    if (hand) {
        hand->SetActive(value);
    }
}

void Tutorial2::PlayEffect(engine::Vector3 target) {
    engine::GameObject* stages = board.Get();
    auto* canvas = stages != nullptr ? stages->GetComponentInChildren<engine::Canvas>() : nullptr;
    if (hideEffect == nullptr || canvas == nullptr) {
        return;
    }
    engine::GameObject* effect = engine::Instantiate(*hideEffect, &canvas->gameObject());
    if (effect == nullptr) {
        return;
    }
    effect->transform().SetPosition(target);
    effect->transform().SetRotation(transform().rotation());
    for (engine::ParticleSystem* burst :
         effect->GetComponentsInChildren<engine::ParticleSystem>()) {
        burst->Play();
    }
    // Not this frame's routine: "Got it" or a close may end the frame first.
    engine::DestroyAfter(*effect, kEffectSeconds);
}

// The flag is set before the game starts; Awake reads it to decide whether the close button shows.
void Tutorial2::GotIt() {
    Settings::SetHasDemo(true);
    DialogActions::StartFirstGame("Tutorial2::GotIt");
}

}  // namespace pawpair
