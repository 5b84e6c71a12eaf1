/*
 * Gathers a snapshot of the running world into one ordered JSON object. DumpState does the
 * collecting, and the helpers before it each look at one part of the screen, answering null, an
 * empty list or "none" when that part is absent. The values come from the stored profile and
 * settings, from the objects now in the world, and from the probe, which knows the game scene. The
 * game's keys are set to null first and the probe is called last, so a dump has the same keys with
 * or without a game.
 */
#include "app/dump.h"

#include <cmath>
#include <memory>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "app/screen_controls.h"
#include "app/screen_texts.h"
#include "app/walking_pets.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/platform/date_time_offset.h"
#include "engine/platform/platform.h"
#include "engine/sdk/ads/video_ad_frame.h"
#include "engine/services/run_services.h"
#include "game/audio/sound_controller.h"
#include "game/common/game_services.h"
#include "game/common/prefs_store.h"
#include "game/flow/settings.h"
#include "game/framework/type_name.h"
#include "game/framework/ui/keyboard_focus.h"
#include "game/framework/ui/pressable_controls.h"
#include "game/framework/ui/stack_ui.h"
#include "game/meta/tutorial/step_tutorial.h"
#include "game/meta/tutorial/tutorial2.h"
#include "game/meta/wheel/spiner_controller.h"
#include "game/meta/wheel/wheel_button.h"
#include "game/presentation/board/slide_banner.h"
#include "game/meta/wheel/wheel_prize.h"
#include "game/presentation/board/tooltip.h"
#include "game/services/ads/media.h"
#include "game/services/ads/mobile_ad.h"

namespace pawpair::app {
namespace {

// Keeps the stack's own order. A frame whose weak reference no longer leads to an object is
// skipped, and the others are named by their dynamic type, so a derived frame appears under its
// own class name.
nlohmann::ordered_json OpenFrames() {
    nlohmann::ordered_json frames = nlohmann::ordered_json::array();
    if (const framework::StackUI* stack = framework::StackUI::Instance()) {
        for (const engine::WeakRef<framework::MonoFrame>& frame : stack->GetFrames()) {
            if (const framework::MonoFrame* open = frame.Get()) {
                frames.push_back(framework::TypeName(typeid(*open)));
            }
        }
    }
    return frames;
}

// Where the run's rewarded video is: "showing", "ready" (loaded), "loading" or "none".
const char* VideoState(engine::World& world) {
    // The cast gives null when the installed video SDK does not offer a VideoAdFrame; the state
    // then comes from Media alone. Showing is tested first, so a video on screen is reported as
    // "showing" even if one is also loaded.
    const auto* frame = dynamic_cast<const engine::VideoAdFrame*>(
        world.Service<engine::RunServices>().rewardedVideo());
    if (frame != nullptr && frame->FrameState().showing) {
        return "showing";
    }
    if (Media::RewardedLoaded()) {
        return "ready";
    }
    // Ads of other types have no request flag to read here and are passed over; one requesting
    // MobileAd is enough.
    for (const std::unique_ptr<Ads>& ad : Media::adss()) {
        if (const auto* mobile = dynamic_cast<const MobileAd*>(ad.get());
            mobile != nullptr && mobile->requesting) {
            return "loading";
        }
    }
    return "none";
}

// The first-run tutorial's progress, or null when it is not open.
nlohmann::ordered_json TutorialState(engine::World& world) {
    const Tutorial2* tutorial = world.FindObjectOfType<Tutorial2>();
    if (tutorial == nullptr) {
        return nullptr;
    }
    // A part whose object is gone counts as not shown; the reference is tested before it is
    // followed.
    auto shown = [](const engine::WeakRef<engine::GameObject>& part) {
        return part && part->activeInHierarchy();
    };
    // A braced list of pairs that begin with a string becomes a JSON object, not an array.
    return {{"stage", tutorial->stage()},
            {"stages", tutorial->subTutorials.size()},
            {"gotit", shown(tutorial->gotit)},
            {"close", shown(tutorial->close)}};
}

// The home screen's wheel button: its label ("Spin" or the countdown) while it shows, whether it
// takes a press, and whether a spin is under way; null without the button.
nlohmann::ordered_json WheelState(engine::World& world) {
    const WheelButton* button = world.FindObjectOfType<WheelButton>();
    if (button == nullptr) {
        return nullptr;
    }
    const engine::Text* label = button->timeText.Get();
    // The label counts as shown only if its object still exists and is active along with its
    // parents; otherwise "label" is null while the other two fields are still reported.
    const bool shown = label != nullptr && label->gameObject().activeInHierarchy();
    const SpinerController* wheel = world.FindObjectOfType<SpinerController>();
    // Without a SpinerController in the world, "spinning" is false rather than null.
    return {{"label", shown ? nlohmann::ordered_json(label->text()) : nullptr},
            {"clickable", button->clickable()},
            {"spinning", wheel != nullptr && wheel->running}};
}

}  // namespace

nlohmann::ordered_json DumpState(engine::World& world, const GameProbe& probe) {
    nlohmann::ordered_json dump;
    dump["scene"] = world.activeScene().name();
    // Setting the keys here fixes their place near the front of the line as well as their default:
    // ordered_json keeps the order of first insertion, and a later assignment changes the value
    // without moving the key.
    for (const char* field : {"state", "difficulty", "level", "score", "remainTime", "matchTime"}) {
        dump[field] = nullptr;
    }
    dump["clock"] = engine::FormatRoundTrip(GameServices::platform().Now());
    dump["coins"] = Settings::Coin();
    // The profile's choice of a way of playing and its save set, which the home screen decides by.
    dump["saveMode"] = Settings::SaveMode();
    dump["hasSave"] = Settings::HasSave();
    dump["hasDemo"] = Settings::HasDemo();
    // The extra-time count belongs to the running game, not to the profile.
    dump["boosters"] = {{"hint", Settings::SearchNum()},
                        {"shuffle", Settings::ShuffeNum()},
                        {"undo", Settings::RevertNum()},
                        {"time", nullptr}};
    // The stored switches, whether or not this run plays sound (--mute).
    dump["sound"] = {{"music", SoundController::SoundEnable()},
                     {"effects", SoundController::SfxEnable()},
                     {"vibrate", Settings::Vibrate()}};
    dump["video"] = VideoState(world);
    dump["frames"] = OpenFrames();
    // The two arrays run in parallel: rects[i] is the place of controls[i]. Both are filled in the
    // same pass, so an entry added to one must be added to the other.
    nlohmann::ordered_json controls = nlohmann::ordered_json::array();
    nlohmann::ordered_json rects = nlohmann::ordered_json::array();
    for (const framework::PressableControl& control : framework::PressableControls(world)) {
        controls.push_back(control.name);
        rects.push_back(ScreenshotRect(world, control.rect));
    }
    dump["controls"] = std::move(controls);
    dump["rects"] = std::move(rects);
    nlohmann::ordered_json texts = nlohmann::ordered_json::array();
    for (const ScreenText& text : VisibleTexts(world)) {
        // The turn is rounded to two decimals: 12.346 becomes 12.35, while -0.001 times 100 is
        // -0.1, which rounds to -0 and needs the addition below.
        texts.push_back(
            {{"text", text.text},
             {"rect", ScreenshotRect(world, text.rect)},
             // + 0.0 turns a -0 into 0.
             {"turn", std::round(text.turn * 100) / 100 + 0.0},
             {"frame", text.frame != nullptr
                           ? nlohmann::ordered_json(framework::TypeName(typeid(*text.frame)))
                           : nullptr}});
    }
    dump["texts"] = std::move(texts);
    // Panel and ribbon are optional, so a missing one is written as null and its key stays in the
    // line.
    const auto rectOrNull = [&](const std::optional<engine::Rect>& rect) {
        return rect ? ScreenshotRect(world, *rect) : nlohmann::ordered_json(nullptr);
    };
    dump["panel"] = rectOrNull(TopFramePanel());
    dump["ribbon"] = rectOrNull(TopFrameRibbon());
    const framework::KeyboardFocus* keyboard = world.FindObjectOfType<framework::KeyboardFocus>();
    // Null covers two cases: no KeyboardFocus in the world, and one that has no focus name to
    // give.
    const std::optional<std::string> focus =
        keyboard != nullptr ? keyboard->focusName() : std::nullopt;
    dump["focus"] = focus ? nlohmann::ordered_json(*focus) : nlohmann::ordered_json(nullptr);
    // These five wait for the probe, like the fields set at the start; they stand here so that
    // they come after the focus in the printed line.
    dump["boardRect"] = nullptr;
    dump["selected"] = nullptr;
    dump["cursor"] = nullptr;
    dump["undoDepth"] = nullptr;
    dump["board"] = nullptr;
    dump["tutorial"] = TutorialState(world);
    const StepTutorial* steps = world.FindObjectOfType<StepTutorial>();
    dump["steps"] = steps != nullptr ? nlohmann::ordered_json(steps->count) : nullptr;
    const Tooltip* tooltip = Tooltip::Instance();
    // No tooltip object and a tooltip showing no text both end up as an empty string, and so as
    // null. The banner below is treated alike.
    const std::string tip = tooltip != nullptr ? tooltip->shownText() : std::string{};
    dump["tooltip"] = tip.empty() ? nullptr : nlohmann::ordered_json(tip);
    const SlideBanner* slide = world.FindObjectOfType<SlideBanner>();
    const std::string banner = slide != nullptr ? slide->shownText() : std::string{};
    dump["banner"] = banner.empty() ? nullptr : nlohmann::ordered_json(banner);
    dump["wheel"] = WheelState(world);
    // Kept in the profile from the draw until it is granted: a crash test reads what a spin drew.
    dump["keptPrize"] = PrefsStore::HasKey(WheelPrize::kPendingKey)
                            ? nlohmann::ordered_json(PrefsStore::GetString(WheelPrize::kPendingKey))
                            : nullptr;
    dump["pets"] = PetsState();
    dump["walkers"] = WalkersState(world);
    dump["objects"] = engine::Object::LiveCount();
    // Must stay after the defaults above, which would otherwise wipe out what the probe wrote. An
    // empty std::function throws when called, hence the test.
    if (probe.fillGame) {
        probe.fillGame(world, dump);
    }
    return dump;
}

}  // namespace pawpair::app
