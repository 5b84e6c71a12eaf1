#pragma once

#include <any>
#include <cstdint>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/resources/resources.h"
#include "engine/routine/routine.h"
#include "game/framework/ui/mono_frame.h"

namespace pawpair {

class SubTutorial;

// The first-run tutorial over the home screen: a sequence of small staged boards, each showing
// with a pointing hand which two tiles make a pair, then "Got it" starts the first real game.
//
// The staged boards draw on a camera canvas of the frame's own UI camera (`board`), in scene
// units: the hand's speed is the same on every screen, and a frame that switches the main camera
// off does not blank the stages. The canvas is scaled as the frame's own is, so the stages sit
// on the frame's panel on every screen. A canvas below the frame stack's overlay would be drawn as
// part of it, so `board` leaves the frame's tree for the scene's roots when the frame starts; it is
// shown only while this frame is the top of its stack, and destroyed with the frame.
class Tutorial2 final : public framework::MonoFrame {
  public:
    // World units a second.
    static constexpr float kHandSpeed = 8;
    // The stages' canvas units in a world unit of the UI camera, kept on every screen by sizing
    // the camera's view to the canvas, so that the hand crosses a stage at one pace everywhere.
    static constexpr float kCanvasUnitsPerWorldUnit = 100;
    // How long a played effect lives.
    static constexpr float kEffectSeconds = 2;

    engine::WeakRef<engine::GameObject> hand;
    engine::WeakRef<engine::GameObject> gotit;
    engine::WeakRef<engine::GameObject> close;
    // Made under `board`'s canvas where a tile disappears.
    const engine::Template* hideEffect = nullptr;
    // The UI camera and its canvas, with the stages, the hand and the effects.
    engine::WeakRef<engine::GameObject> board;
    std::vector<engine::WeakRef<SubTutorial>> subTutorials;
    engine::WeakRef<SubTutorial> currentTutorial;
    // The stage that comes next.
    int32_t index = 0;

    // The next stage, or "Got it" after the last.
    void UpdateTutorial();
    // Ends every routine of this frame, then moves the hand towards `target` (world position).
    void SetHandPosition(engine::Vector3 target);
    void SetHandActive(bool value);
    void PlayEffect(engine::Vector3 target);
    // Marks the tutorial as seen and starts a Normal time game in the Normal save set.
    void GotIt();
    // The stages take taps only while this frame is on top: nothing behind a frame is pressed.
    bool TakesTaps() const;
    // What the close button does while it shows; a newcomer, who has none, stays.
    void OnBackKey() override;
    // 1-based position of the active stage; 0 before the first.
    int32_t stage() const { return currentTutorial ? index : 0; }

  protected:
    void Awake() override;
    void Start() override;
    // The board follows the frame: it shows when the frame is on top again, and the stage that
    // a pause interrupted starts over, since its routines ended with it.
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    engine::Routine MoveHand(engine::Vector3 target);
    // Shows or hides the board, restarting the current stage when it comes back.
    void ShowBoard(bool shown);
    // A canvas is fitted to the screen when it draws or takes the pointer; the stages place the
    // hand by their tiles' world positions before either has happened. The UI camera's view is
    // sized to the canvas (kCanvasUnitsPerWorldUnit).
    void FitBoard();

    bool started_ = false;
};

}  // namespace pawpair
