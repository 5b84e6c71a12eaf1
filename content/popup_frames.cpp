/*
 * Builds four popups on the kit's shared frame shell and registers them as templates. A builder
 * asks the shell for a frame of its popup type, fills the panel, binds the buttons to methods of
 * that popup and returns the object that Finish gives. The popup classes hold the behaviour; here
 * are only layout, texts and the wiring between the two.
 */
#include "content/popup_frames.h"

#include <memory>
#include <string>

#include "content/game_art.h"
#include "content/ui_kit.h"
#include "engine/core/game_object.h"
#include "engine/render/color.h"
#include "engine/resources/resources.h"
#include "game/presentation/popups/gdpr_popup.h"
#include "game/presentation/popups/notification_popup.h"
#include "game/presentation/popups/rate_me_popup.h"
#include "game/presentation/popups/setting_ui.h"

namespace pawpair::content {
namespace {

using engine::Color;
using engine::GameObject;
// The kit's anchors, button sizes, palette and On; its builders are named with ui::.
using namespace ui;

// The texts here are only a start: the popup keeps references to the ribbon's title and to the
// empty status label, and UpdateUI replaces both.
std::unique_ptr<GameObject> BuildNotificationPopup() {
    auto shell = ui::BuildShell<NotificationPopup>(
        "NotificationPopup", {.panelSize = {860, 700}, .title = "Notice", .closable = true});
    NotificationPopup& popup = shell.frame;
    popup.title = shell.title;
    popup.status =
        ui::AddLabel(shell.panel, "Status", "", 48, palette::kInk, kCentre, {0, 60}, {760, 260});
    // The popup puts its own action on the button each time it is shown.
    popup.confirmButton = ui::AddButton(shell.panel, "ConfirmButton", "OK", palette::kGreen,
                                        kCentre, {0, -200}, kWideButton, nullptr)
                              .button;
    return shell.Finish();
}

std::unique_ptr<GameObject> BuildRateMePopup() {
    auto shell = ui::BuildShell<RateMePopup>(
        "RateMePopup", {.panelSize = {900, 820}, .title = "Enjoying Pawpair?", .closable = true});
    RateMePopup& popup = shell.frame;
    // The star is a picture only, so it is taken out of the pointer's way.
    ui::AddImage(shell.panel, "Stars", IconSprite("star"), Color::White(), kTop, {0, -300},
                 {220, 220})
        .SetRaycastTarget(false);
    ui::AddLabel(shell.panel, "Message", "Would you rate us in the store?", 48, palette::kInk,
                 kCentre, {0, -20}, {760, 80});
    // The two buttons stand 340 units apart, centre to centre, so a button of that width or more
    // would run into its neighbour.
    ui::AddButton(shell.panel, "RateButton", "Rate", palette::kOrange, kCentre, {-170, -240},
                  kSmallButton, On(popup, &RateMePopup::Rate));
    // "Later" is bound to the same method name that closes a frame, so it leaves the popup without
    // rating.
    ui::AddButton(shell.panel, "LaterButton", "Later", palette::kBlue, kCentre, {170, -240},
                  kSmallButton, On(popup, &RateMePopup::OnCloseButtonClicked));
    return shell.Finish();
}

std::unique_ptr<GameObject> BuildGDPRPopup() {
    auto shell = ui::BuildShell<GDPRPopup>(
        "GDPRPopup", {.panelSize = {900, 900}, .title = "Your Data", .closable = true});
    GDPRPopup& popup = shell.frame;
    // The line breaks are part of the text, chosen for this font size and the 780-unit box; a
    // change to either calls for new breaks.
    ui::AddLabel(shell.panel, "Message",
                 "We collect anonymous play\nstatistics to make\nPawpair better.", 46,
                 palette::kInk, kCentre, {0, 120}, {780, 260});
    ui::AddButton(shell.panel, "LinkButton", "Privacy", palette::kBlue, kCentre, {0, -90},
                  kWideButton, On(popup, &GDPRPopup::OpenLink));
    ui::AddButton(shell.panel, "AgreeButton", "Agree", palette::kGreen, kCentre, {0, -280},
                  kWideButton, On(popup, &GDPRPopup::OnClick));
    return shell.Finish();
}

std::unique_ptr<GameObject> BuildSettingUI() {
    auto shell = ui::BuildShell<SettingUI>(
        "SettingUI", {.panelSize = {900, 1380}, .title = "Settings", .closable = true});
    SettingUI& settings = shell.frame;
    // Pairs a button's object name, which scripts and tests look up, with the text the player sees
    // and the method it runs. The name must stay the same when the label is reworded.
    struct Entry {
        const char* name;
        const char* label;
        void (SettingUI::*operation)();
    };
    const Entry entries[] = {
        {"FanPageButton", "Fan Page", &SettingUI::OnFanPage},
        {"GroupPageButton", "Group", &SettingUI::OnGroupPage},
        {"MoreGamesButton", "More Games", &SettingUI::OnMoreGames},
        {"LeaderboardButton", "Leaderboard", &SettingUI::OnLeaderboard},
        {"LanguageButton", "Language", &SettingUI::OnLanguage},
        {"RateButton", "Rate", &SettingUI::OnRate},
    };
    // Six buttons 170 units apart stand at 340, 170, 0, -170, -340 and -510 from the panel's
    // centre. The panel ends at -690, so a seventh at -680 would hang over its lower edge; another
    // entry needs a taller panel or a smaller step.
    float y = 340;
    for (const Entry& entry : entries) {
        ui::AddButton(shell.panel, entry.name, entry.label, palette::kOrange, kCentre, {0, y},
                      kWideButton, On(settings, entry.operation));
        y -= 170;
    }
    return shell.Finish();
}

}  // namespace

// Only the functions are handed over here; no popup is built by this call. The path repeats the
// type's name on both sides of the slash, and the object built has that name as well.
void RegisterPopups() {
    engine::Resources::RegisterTemplate("NotificationPopup/NotificationPopup",
                                        BuildNotificationPopup);
    engine::Resources::RegisterTemplate("RateMePopup/RateMePopup", BuildRateMePopup);
    engine::Resources::RegisterTemplate("GDPRPopup/GDPRPopup", BuildGDPRPopup);
    engine::Resources::RegisterTemplate("SettingUI/SettingUI", BuildSettingUI);
}

}  // namespace pawpair::content
