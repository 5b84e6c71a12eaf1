#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/routine/routine.h"
#include "engine/routine/routines.h"
#include "engine/ui/click_event.h"
#include "engine/ui/image.h"
#include "game/framework/ui/ripple_button.h"

namespace pawpair {

class Tutorial2;

// One staged board of the first-run tutorial: tap `tile1`, then `tile2`, then the stage closes
// with its own routine (Done) and the tutorial moves on.
class SubTutorial : public engine::Component {
  public:
    // The duration of each scale-out and of the pauses between them, in seconds.
    static constexpr float kTimeScale = 0.3f;
    // A line image fills at this rate a second, so an empty one fills in 0.5 s.
    static constexpr float kFillRate = 2;
    static constexpr int kVibrateMilliseconds = 70;
    // The hand stands this far in front of a tile, along the tile's forward direction.
    static constexpr float kHandDistance = 5;

    engine::WeakRef<framework::RippleButton> tile1;
    engine::WeakRef<framework::RippleButton> tile2;
    engine::WeakRef<Tutorial2> tutorial;
    float timeScale = kTimeScale;
    // The rest of the staged board, cleared in this order.
    std::vector<engine::WeakRef<engine::GameObject>> others;
    // The connection's line images, filled in this order, and the corner markers between them.
    std::vector<engine::WeakRef<engine::Image>> lines;
    std::vector<engine::WeakRef<engine::GameObject>> nodes;

    // Shows the stage from its beginning, its first tile waiting for a tap.
    virtual void Active(Tutorial2& tutorial2);
    // The stage's closing routine.
    virtual engine::Routine Done() = 0;
    virtual void OnClick1();
    virtual void OnClick2();
    void Deactive();
    // Every frame, the fill moves towards 1 by kFillRate x the frame's duration.
    static engine::Routine RunAmount(engine::WeakRef<engine::Image> image);

    // A tap was taken by the second tile: the closing routine runs.
    bool running() const { return run_.IsRunning(); }

  protected:
    engine::Routine Run();
    // Fills line i after showing corner i - 1 (there is none before the first line).
    engine::Routine FillLine(size_t i);
    // Every line in order, each corner shown before the line after it.
    engine::Routine DrawConnection();
    void HideConnection();
    // Scales out the pair, plays the effects where it stood and waits.
    engine::Routine RemovePair();
    // Scales out every other tile in order.
    engine::Routine ClearBoard();
    engine::Routine ScaleOut(engine::WeakRef<engine::GameObject> object);
    // A connection that the rules allow: drawn, hidden, the pair removed, the board cleared.
    engine::Routine ConnectAndRemove();

  private:
    // Puts every part back as the stage begins: tiles at full size, lines empty and hidden.
    void ResetBoard();
    void Register();
    static void PlayTileEffect(framework::RippleButton& tile);
    static void Vibrate();

    engine::ListenerRegistration click1_{};
    engine::ListenerRegistration click2_{};
    engine::RoutineHandle run_;
};

// A straight connection.
class SubTutorial1 final : public SubTutorial {
  public:
    engine::Routine Done() override;
};

// A connection with two corners.
class SubTutorial2 final : public SubTutorial {
  public:
    engine::Routine Done() override;
};

// A connection with three corners, which the rules refuse: a cross and a note say so, and the
// tiles stay.
class SubTutorial3 final : public SubTutorial {
  public:
    engine::WeakRef<engine::GameObject> x;
    engine::WeakRef<engine::GameObject> tip;
    void Active(Tutorial2& tutorial2) override;
    engine::Routine Done() override;
};

}  // namespace pawpair
