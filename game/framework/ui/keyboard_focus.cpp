/*
 * Runs the keyboard's focus once a frame: Update hides it on pointer use, takes at most one
 * command from the keys, applies that to a freshly gathered list of entries, and then keeps the
 * focus on something pressable with the ring round it. The focus is a weak reference to either a
 * button or a target, never both, plus the name it had when chosen. SetFocus alone changes these
 * three and tells targets that they gained or lost the focus.
 */
#include "game/framework/ui/keyboard_focus.h"

#include <algorithm>
#include <utility>

#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "game/framework/ui/pressable_controls.h"

namespace pawpair::framework {
namespace {

struct Arrow {
    engine::Key key;
    FocusMove move;
};
constexpr Arrow kArrows[] = {{engine::Key::Left, FocusMove::Left},
                             {engine::Key::Right, FocusMove::Right},
                             {engine::Key::Up, FocusMove::Up},
                             {engine::Key::Down, FocusMove::Down}};

}  // namespace

std::optional<std::string> KeyboardFocus::focusName() const {
    if (!shown_ || (!button_ && !target_) || name_.empty()) {
        return std::nullopt;
    }
    return name_;
}

void KeyboardFocus::Start() {
    // The ring stays off until PlaceRing has a rectangle to surround.
    if (engine::RectTransform* frame = ring.Get()) {
        frame->gameObject().SetActive(false);
    }
}

void KeyboardFocus::Update() {
    const engine::Input& input = engine::Input::Current();
    // The pointer is handled before the keys: when both come in one frame, the old focus is
    // dropped first, so the key lands it afresh instead of pressing what was focused.
    if (input.pointerMoved() || input.pointerWentDown()) {
        Hide();
    }
    const std::optional<Press> press = TakeKey(input);
    if (press) {
        shown_ = true;
        Handle(*press);
    }
    // Any other key of the game (a booster's letter, the pause key) puts the keyboard in use too.
    for (size_t key = 0; key < engine::kKeyCount && !shown_; ++key) {
        // Such a key carries no command; Keep() below lands the focus in this same frame.
        shown_ = input.KeyWentDown(static_cast<engine::Key>(key));
    }
    if (!shown_) {
        return;
    }
    PlaceRing(Keep());
}

std::optional<KeyboardFocus::Press> KeyboardFocus::TakeKey(const engine::Input& input) {
    if (input.KeyWentDown(engine::Key::Tab)) {
        return Press{Command::Next};
    }
    if (input.KeyWentDown(engine::Key::Return) || input.KeyWentDown(engine::Key::Space)) {
        return Press{Command::Submit};
    }
    const double now = engine::Time::unscaledTime();
    // A fresh press acts at once and takes over the repeat from an arrow already held. If two go
    // down together, the earlier in kArrows wins.
    for (const Arrow& arrow : kArrows) {
        if (input.KeyWentDown(arrow.key)) {
            repeating_ = arrow.key;
            nextRepeat_ = now + kRepeatDelay;
            return Press{Command::Move, arrow.move};
        }
    }
    // Only the arrow pressed last repeats: letting it go ends the repeat even if another arrow is
    // still held.
    if (!repeating_ || !input.KeyHeld(*repeating_)) {
        repeating_.reset();
        return std::nullopt;
    }
    if (now < nextRepeat_) {
        return std::nullopt;
    }
    // Counts from the time the repeat was due, not from now, so uneven frames don't slow the rate.
    // With a press at 0 s, a frame at 0.5 s takes the repeat due at 0.4 and the next frame takes
    // the one due at 0.48.
    nextRepeat_ += kRepeatInterval;
    const auto* arrow = std::find_if(std::begin(kArrows), std::end(kArrows),
                                     [&](const Arrow& a) { return a.key == *repeating_; });
    return Press{Command::Move, arrow->move};
}

std::vector<KeyboardFocus::Entry> KeyboardFocus::Entries() const {
    std::vector<Entry> found;
    for (PressableControl& control : PressableControls(engine::WorldOf(*this))) {
        const bool close =
            std::find(closeNames.begin(), closeNames.end(), control.name) != closeNames.end();
        found.push_back({control.object, {}, std::move(control.name), control.rect, close});
    }
    for (KeyTarget* target : engine::WorldOf(*this).Service<KeyTargets>().Live()) {
        if (const std::optional<engine::Rect> rect = target->FocusRect()) {
            // `close` keeps its default, false: only buttons are matched against closeNames.
            found.push_back({{}, *target, target->focusName(), *rect});
        }
    }
    std::vector<engine::Rect> rects;
    rects.reserve(found.size());
    for (const Entry& entry : found) {
        rects.push_back(entry.rect);
    }
    std::vector<Entry> ordered;
    ordered.reserve(found.size());
    // Two passes over the same reading order: first everything but close buttons, then those. A
    // close button in the top row thus still comes last, and each group keeps its order.
    for (const bool close : {false, true}) {
        for (const size_t index : ReadingOrder(rects)) {
            if (found[index].close == close) {
                ordered.push_back(found[index]);
            }
        }
    }
    return ordered;
}

std::optional<size_t> KeyboardFocus::IndexOfFocus(const std::vector<Entry>& entries) const {
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry& entry = entries[i];
        // The checks for a set reference matter: a target's entry has an empty button, which an
        // empty button_ could otherwise match.
        if ((button_ && entry.button == button_) || (target_ && entry.target == target_)) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<size_t> KeyboardFocus::LandingOf(const std::vector<Entry>& entries) const {
    for (size_t i = 0; i < entries.size(); ++i) {
        // A default target wins wherever it stands in the order.
        if (entries[i].target && entries[i].target->isDefaultFocus()) {
            return i;
        }
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        if (!entries[i].close) {
            return i;
        }
    }
    return std::nullopt;
}

void KeyboardFocus::Handle(const Press& press) {
    const std::vector<Entry> entries = Entries();
    const std::optional<size_t> at = IndexOfFocus(entries);
    // With no focus among the entries, the key is spent on landing it. A Return pressed just after
    // the focused button went therefore presses nothing.
    if (!at) {
        // Only Tab goes to a close button when nothing else is there to land on.
        std::optional<size_t> landing = LandingOf(entries);
        if (!landing && press.command == Command::Next && !entries.empty()) {
            landing = 0;
        }
        SetFocus(landing ? &entries[*landing] : nullptr);
        return;
    }
    const Entry& focused = entries[*at];
    switch (press.command) {
        case Command::Next:
            // Wraps from the last entry to the first: of four, index 3 goes to (3 + 1) % 4 = 0. A
            // lone entry yields itself, which SetFocus ignores.
            SetFocus(&entries[(*at + 1) % entries.size()]);
            return;
        case Command::Move: {
            if (focused.target && focused.target->OnArrow(press.move)) {
                return;
            }
            std::vector<engine::Rect> rects;
            for (const Entry& entry : entries) {
                rects.push_back(entry.rect);
            }
            // Without an entry that way the focus stays put; arrows don't wrap as Tab does.
            if (const std::optional<size_t> next = NextInDirection(rects, *at, press.move)) {
                SetFocus(&entries[*next]);
            }
            return;
        }
        case Command::Submit:
            if (KeyTarget* target = focused.target.Get()) {
                target->OnSubmit();
            } else if (engine::GameObject* button = focused.button.Get()) {
                PressNow(*button);
            }
            return;
    }
}

std::optional<engine::Rect> KeyboardFocus::Keep() {
    // The full list is gathered only when the focus is lost. If nothing but close buttons is left,
    // the landing is empty, the focus is cleared and the caller gets no rectangle, which switches
    // the ring off.
    if (std::optional<engine::Rect> rect = RectOfFocus()) {
        return rect;
    }
    const std::vector<Entry> entries = Entries();
    const std::optional<size_t> landing = LandingOf(entries);
    SetFocus(landing ? &entries[*landing] : nullptr);
    return RectOfFocus();
}

std::optional<engine::Rect> KeyboardFocus::RectOfFocus() const {
    if (const KeyTarget* target = target_.Get()) {
        // A disabled target counts as lost even if it could still give a rectangle.
        return target->isActiveAndEnabled() ? target->FocusRect() : std::nullopt;
    }
    if (engine::GameObject* button = button_.Get()) {
        if (std::optional<PressableControl> control = PressableNow(*button)) {
            return control->rect;
        }
    }
    return std::nullopt;
}

void KeyboardFocus::SetFocus(const Entry* entry) {
    KeyTarget* was = target_.Get();
    KeyTarget* next = entry != nullptr ? entry->target.Get() : nullptr;
    // Choosing the focused control again must not send the target another OnFocus. A null entry is
    // never the same, so clearing always goes through.
    const bool same = entry != nullptr && ((next != nullptr && next == was) ||
                                           (entry->button && entry->button == button_));
    if (same) {
        return;
    }
    // The new focus is stored before either callback runs, so code called from OnFocus already
    // finds it in place. The old target hears first, unless it is already destroyed.
    button_ = entry != nullptr ? entry->button : engine::WeakRef<engine::GameObject>{};
    target_ = next;
    name_ = entry != nullptr ? entry->name : std::string{};
    if (was != nullptr) {
        was->OnFocus(false);
    }
    if (next != nullptr) {
        next->OnFocus(true);
    }
}

void KeyboardFocus::Hide() {
    if (!shown_) {
        return;
    }
    SetFocus(nullptr);
    shown_ = false;
    repeating_.reset();
    // Needed here because Update returns before placing the ring while the focus is hidden.
    PlaceRing(std::nullopt);
}

void KeyboardFocus::PlaceRing(const std::optional<engine::Rect>& around) {
    const KeyTarget* target = target_.Get();
    const std::optional<engine::Rect> wanted =
        target != nullptr && target->showsOwnFocus() ? std::nullopt : around;
    engine::RectTransform* frame = ring.Get();
    // Nothing is written while the rectangle and the ring's active state are already as wanted,
    // the usual case for a control at rest.
    if (frame == nullptr ||
        (wanted == ringAround_ && frame->gameObject().activeSelf() == wanted.has_value())) {
        return;
    }
    ringAround_ = wanted;
    frame->gameObject().SetActive(wanted.has_value());
    const engine::Canvas* canvas = engine::FittedCanvasAbove(frame->gameObject());
    if (!wanted || canvas == nullptr) {
        return;
    }
    // Control rectangles are in screen pixels, the ring's layout in canvas units. With anchors and
    // pivot at the bottom left, its position is its lower left corner. At scale 2 with margin 4, a
    // 200 x 100 control at (40, 60) gets a 108 x 58 ring at (16, 26).
    const float scale = canvas->scaleFactor();
    frame->SetAnchors({0, 0}, {0, 0});
    frame->SetPivot({0, 0});
    frame->SetSizeDelta(
        {wanted->width / scale + 2 * ringMargin, wanted->height / scale + 2 * ringMargin});
    frame->SetAnchoredPosition({wanted->x / scale - ringMargin, wanted->y / scale - ringMargin});
}

}  // namespace pawpair::framework
