/*
 * Plays one tutorial board from the first tap to its closing animation. Active resets the board
 * and lets only the first tile be tapped; OnClick1 passes the turn to the second tile, and
 * OnClick2 locks both and starts Run. Run waits for the stage's own Done routine and then asks the
 * Tutorial2 owner for the next stage. References to scene objects are weak and are checked again
 * after waits, because parts can disappear while a routine is suspended.
 */
#include "game/meta/tutorial/sub_tutorial.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/platform/platform.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tweens.h"
#include "engine/tween/wait_for_tween.h"
#include "game/audio/sound_manager.h"
#include "game/common/game_services.h"
#include "game/flow/settings.h"
#include "game/meta/tutorial/tutorial2.h"

namespace pawpair {
namespace {

// A fill this close to 1 is full: thirty steps of 1/30 do not quite sum to 1 in floats.
constexpr float kFullTolerance = 1e-4f;

// ResetBoard uses this to find an effect object that RemovePair has switched off, so the search
// has to reach inactive children.
engine::ParticleSystem* EffectOf(const framework::RippleButton& tile) {
    return tile.gameObject().GetComponentInChildren<engine::ParticleSystem>(true);
}

// The facing tile supplies only the direction and may differ from the target: OnClick1 points at
// the second tile but steps back along the first one's forward axis.
engine::Vector3 HandTarget(const framework::RippleButton& tile,
                           const framework::RippleButton& facing) {
    return tile.transform().position() - facing.transform().forward() * SubTutorial::kHandDistance;
}

void SetClickable(engine::WeakRef<framework::RippleButton>& tile, bool clickable) {
    if (tile) {
        tile->interactable = clickable;
    }
}

void ShowPart(const engine::WeakRef<engine::GameObject>& part, bool shown) {
    if (part) {
        part->SetActive(shown);
    }
}

}  // namespace

void SubTutorial::Active(Tutorial2& tutorial2) {
    tutorial = tutorial2;
    // Stopped before anything is reset; a closing routine still under way would go on shrinking
    // the restored tiles and then move the tutorial on.
    run_.Stop();
    gameObject().SetActive(true);
    ResetBoard();
    SetClickable(tile1, true);
    SetClickable(tile2, false);
    if (tile1) {
        tutorial2.SetHandPosition(HandTarget(*tile1, *tile1));
    }
    tutorial2.SetHandActive(true);
    Register();
}

void SubTutorial::Register() {
    if (tile1) {
        // Tutorial2 may call Active again without a Deactive in between, so the earlier listener
        // is taken off first; otherwise one tap would run the handler twice.
        tile1->onClick.RemoveListener(click1_);
        // The listener is held by the tile, not by the stage, so it captures a weak reference and
        // does nothing once the stage is gone.
        click1_ = tile1->onClick.AddListener([stage = engine::WeakRef<SubTutorial>{*this}] {
            if (stage) {
                stage->OnClick1();
            }
        });
    }
    if (tile2) {
        tile2->onClick.RemoveListener(click2_);
        click2_ = tile2->onClick.AddListener([stage = engine::WeakRef<SubTutorial>{*this}] {
            if (stage) {
                stage->OnClick2();
            }
        });
    }
}

void SubTutorial::Deactive() {
    if (tile1) {
        tile1->onClick.RemoveListener(click1_);
    }
    if (tile2) {
        tile2->onClick.RemoveListener(click2_);
    }
    gameObject().SetActive(false);
}

void SubTutorial::OnClick1() {
    Tutorial2* owner = tutorial.Get();
    // Taps are dropped while another frame lies on top of the tutorial; nothing has changed by
    // then, so the same tap works later.
    if (owner == nullptr || !owner->TakesTaps() || !tile1 || !tile2) {
        return;
    }
    SetClickable(tile1, false);
    SetClickable(tile2, true);
    PlayTileEffect(*tile1);
    owner->SetHandPosition(HandTarget(*tile2, *tile1));
    Vibrate();
}

void SubTutorial::OnClick2() {
    Tutorial2* owner = tutorial.Get();
    if (owner == nullptr || !owner->TakesTaps() || !tile2) {
        return;
    }
    // Both tiles are locked before the closing routine starts, so a quick second tap cannot start
    // another.
    SetClickable(tile1, false);
    SetClickable(tile2, false);
    PlayTileEffect(*tile2);
    owner->SetHandActive(false);
    // The handle is kept so that Active can stop the routine and running() can report it.
    run_ = engine::Routines::Start(*this, Run());
    Vibrate();
}

engine::Routine SubTutorial::Run() {
    co_await Done();
    // Moving on comes last, because UpdateTutorial may deactivate this very stage. The owner is
    // looked up only now, as it may have gone during the animation.
    if (Tutorial2* owner = tutorial.Get()) {
        owner->UpdateTutorial();
    }
}

// The reference is taken by value, so the routine has its own copy across frames. At 60 frames a
// second each step adds 2/60, and an empty image is full after 30 steps.
engine::Routine SubTutorial::RunAmount(engine::WeakRef<engine::Image> image) {
    while (image && image->fillAmount() < 1) {
        co_await engine::NextFrame();
        if (!image) {
            co_return;
        }
        const float next = image->fillAmount() + kFillRate * engine::Time::deltaTime();
        // Sets exactly 1 from 0.9999 upwards, which also cuts an overshoot such as 1.02 and lets
        // the loop's test end.
        image->SetFillAmount(next >= 1 - kFullTolerance ? 1 : next);
    }
}

engine::Routine SubTutorial::FillLine(size_t i) {
    if (i > 0 && i - 1 < nodes.size()) {
        ShowPart(nodes[i - 1], true);
    }
    if (i < lines.size()) {
        co_await RunAmount(lines[i]);
    }
}

void SubTutorial::HideConnection() {
    for (const engine::WeakRef<engine::Image>& line : lines) {
        if (line) {
            line->gameObject().SetActive(false);
        }
    }
    for (const engine::WeakRef<engine::GameObject>& node : nodes) {
        ShowPart(node, false);
    }
}

engine::Routine SubTutorial::ScaleOut(engine::WeakRef<engine::GameObject> object) {
    if (object) {
        engine::Tweens::Scale(object->transform(), 0, timeScale).SetEase(engine::Ease::InBack);
    }
    // Waits even when the object is gone, so the rhythm of the clearing stays the same.
    co_await engine::WaitSeconds(timeScale);
}

// Both tiles shrink together during a single wait. They are only scaled down and not destroyed, so
// their positions can still be read afterwards for the effects, and ResetBoard can bring them
// back.
engine::Routine SubTutorial::RemovePair() {
    for (engine::WeakRef<framework::RippleButton>* tile : {&tile1, &tile2}) {
        if (*tile) {
            engine::Tweens::Scale((*tile)->transform(), 0, timeScale).SetEase(engine::Ease::InBack);
        }
    }
    co_await engine::WaitSeconds(timeScale);
    Tutorial2* owner = tutorial.Get();
    for (engine::WeakRef<framework::RippleButton>* tile : {&tile1, &tile2}) {
        if (!*tile) {
            continue;
        }
        if (owner != nullptr) {
            owner->PlayEffect((*tile)->transform().position());
        }
    }
    SoundManager::PlayTouchUp();
    for (engine::WeakRef<framework::RippleButton>* tile : {&tile1, &tile2}) {
        if (*tile) {
            if (engine::ParticleSystem* effect = EffectOf(**tile)) {
                effect->gameObject().SetActive(false);
            }
        }
    }
    co_await engine::WaitSeconds(1);
}

engine::Routine SubTutorial::ClearBoard() {
    for (const engine::WeakRef<engine::GameObject>& other : others) {
        co_await ScaleOut(other);
    }
    co_await engine::WaitSeconds(timeScale);
}

void SubTutorial::ResetBoard() {
    auto restore = [](engine::GameObject& object) {
        // A scale-out cut short by a restart would keep overwriting the scale set on the next
        // line.
        engine::Tweens::Kill(object.transform());
        object.transform().SetLocalScale(engine::Vector3::One());
        object.SetActive(true);
    };
    for (engine::WeakRef<framework::RippleButton>* tile : {&tile1, &tile2}) {
        if (*tile) {
            restore((*tile)->gameObject());
            if (engine::ParticleSystem* effect = EffectOf(**tile)) {
                effect->gameObject().SetActive(true);
            }
        }
    }
    for (const engine::WeakRef<engine::GameObject>& other : others) {
        if (other) {
            restore(*other);
        }
    }
    for (const engine::WeakRef<engine::Image>& line : lines) {
        if (line) {
            // HideConnection switched the line objects off and DrawConnection does not switch them
            // on, so they are made active here; with a fill of 0 they show nothing until drawn.
            line->SetFillAmount(0);
            line->gameObject().SetActive(true);
        }
    }
    for (const engine::WeakRef<engine::GameObject>& node : nodes) {
        ShowPart(node, false);
    }
}

void SubTutorial::PlayTileEffect(framework::RippleButton& tile) {
    if (engine::ParticleSystem* effect = EffectOf(tile)) {
        effect->Play();
    }
}

void SubTutorial::Vibrate() {
    if (Settings::Vibrate()) {
        GameServices::platform().Vibrate(kVibrateMilliseconds);
    }
}

engine::Routine SubTutorial::DrawConnection() {
    for (size_t i = 0; i < lines.size(); ++i) {
        co_await FillLine(i);
    }
}

// The connection is hidden before the pair shrinks, so no line is left between vanishing tiles.
engine::Routine SubTutorial::ConnectAndRemove() {
    co_await DrawConnection();
    HideConnection();
    co_await RemovePair();
    co_await ClearBoard();
}

// This stage and the next close alike; the number of corners comes from the lines and nodes set on
// the stage.
engine::Routine SubTutorial1::Done() {
    co_await ConnectAndRemove();
}

engine::Routine SubTutorial2::Done() {
    co_await ConnectAndRemove();
}

void SubTutorial3::Active(Tutorial2& tutorial2) {
    // ResetBoard does not know these two parts, so a replayed stage has to hide them itself.
    ShowPart(x, false);
    ShowPart(tip, false);
    SubTutorial::Active(tutorial2);
}

// Neither HideConnection nor RemovePair is called, so the drawn line and the tiles stay in view
// under the cross and the note.
engine::Routine SubTutorial3::Done() {
    co_await DrawConnection();
    ShowPart(x, true);
    co_await engine::WaitSeconds(timeScale);
    ShowPart(tip, true);
    co_await engine::WaitSeconds(1);
}

}  // namespace pawpair
