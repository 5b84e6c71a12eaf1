/*
 * Builds four popups from a frame shell of its own and registers them as templates. BuildShell
 * makes the full-screen root, the popup component, the dim background, the panel, the title and
 * the close button, and returns references to the parts a builder goes on to fill. The builder
 * then adds its labels and buttons to the panel and gives up the root to its caller. Clicks reach
 * the popup through On, which holds it weakly.
 */
#include "content/popups.h"

#include <functional>
#include <memory>
#include <string>

#include "content/art.h"
#include "content/ui_kit.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/color.h"
#include "engine/resources/resources.h"
#include "engine/ui/rect_transform.h"
#include "game/meta/popups/gdpr_popup.h"
#include "game/meta/popups/notification_popup.h"
#include "game/meta/popups/rate_me_popup.h"
#include "game/meta/popups/setting_ui.h"

namespace pawpair::content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
namespace palette = ui::palette;

constexpr Color kDim = Color::Black().WithAlpha(0.55f);
// Anchors are fractions of the parent, counted from its lower left corner: {0.5, 1} is the middle
// of the top edge. Offsets from a top anchor are therefore negative to go down into the panel.
constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kTop{0.5f, 1};
constexpr Vector2 kTopRight{1, 1};
constexpr Vector2 kWideButton{620, 150};
constexpr Vector2 kSmallButton{300, 130};

// A click action that runs `operation` on the popup while the popup lives.
template <class Popup>
std::function<void()> On(Popup& popup, void (Popup::*operation)()) {
    // The action holds a weak reference and looks the popup up at each click, so a click that
    // comes after the popup is destroyed does nothing instead of calling into a dead object.
    return [live = engine::WeakRef<Popup>{popup}, operation] {
        if (Popup* target = live.Get()) {
            (target->*operation)();
        }
    };
}

// The root owns the whole tree, and the three references point into it. They stay good when the
// pointer is moved, since the objects themselves do not move, but not once the root is destroyed.
template <class Popup>
struct Shell {
    std::unique_ptr<GameObject> root;
    Popup& popup;
    GameObject& panel;
    engine::Text& title;
};

// Stretched over the stack's object, with a background that takes the pointer so that nothing
// behind the popup can be pressed, the panel, a ribbon with the title and the close button.
template <class Popup>
Shell<Popup> BuildShell(const std::string& name, Vector2 panelSize, const std::string& title) {
    auto root = GameObject::Create(name);
    auto& rect = root->AddComponent<engine::RectTransform>();
    // Anchors on opposite corners with a size delta of zero make the root exactly as large as its
    // parent, whatever the screen's shape.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    Popup& popup = root->AddComponent<Popup>();
    // Added before the panel, so that it lies behind it.
    ui::AddStretched(*root, "Background").AddComponent<engine::Image>().SetColor(kDim);
    GameObject& panel =
        ui::AddImage(*root, "Panel", "Shapes/Panel", palette::kCream, kCentre, {0, 0}, panelSize)
            .gameObject();
    // The ribbon is 160 units narrower than the panel and the title's box 200, so the text keeps
    // 20 units free at both ends: a panel of 860 gives 700 and 660.
    ui::AddImage(panel, "Ribbon", "Shapes/Button", palette::kPink, kTop, {0, -20},
                 {panelSize.x - 160, 150});
    engine::Text& label =
        ui::AddLabel(panel, "Title", title, 66, Color::White(), kTop, {0, -16},
                     {panelSize.x - 200, 120}, engine::TextAlignment::MiddleCenter, true);
    // The type is named outright because the method belongs to MonoFrame while `popup` is of the
    // derived type; left to deduction, the two arguments would give two different types and the
    // call would not compile.
    ui::AddButton(panel, "CloseButton", "X", palette::kPink, kTopRight, {-30, -30}, {130, 130},
                  On<framework::MonoFrame>(popup, &framework::MonoFrame::OnCloseButtonClicked));
    return {std::move(root), popup, panel, label};
}

std::unique_ptr<GameObject> BuildNotificationPopup() {
    auto shell = BuildShell<NotificationPopup>("NotificationPopup", {860, 700}, "Notice");
    NotificationPopup& popup = shell.popup;
    // The popup gets the ribbon's own label, so a new title replaces "Notice" in place.
    popup.title = shell.title;
    popup.status =
        ui::AddLabel(shell.panel, "Status", "", 48, palette::kInk, kCentre, {0, 60}, {760, 260});
    // The popup puts its own action on the button each time it is shown.
    popup.confirmButton = ui::AddButton(shell.panel, "ConfirmButton", "OK", palette::kGreen,
                                        kCentre, {0, -200}, kWideButton, nullptr);
    // The move has to be written out: a member of a local is not moved on return by itself, and a
    // unique_ptr cannot be copied.
    return std::move(shell.root);
}

std::unique_ptr<GameObject> BuildRateMePopup() {
    auto shell = BuildShell<RateMePopup>("RateMePopup", {860, 820}, "Enjoying Pawpair?");
    RateMePopup& popup = shell.popup;
    ui::AddImage(shell.panel, "Stars", IconSprite("star"), Color::White(), kTop, {0, -300},
                 {220, 220})
        .SetRaycastTarget(false);
    ui::AddLabel(shell.panel, "Message", "Would you rate us in the store?", 48, palette::kInk,
                 kCentre, {0, -20}, {760, 80});
    ui::AddButton(shell.panel, "RateButton", "Rate", palette::kOrange, kCentre, {-170, -240},
                  kSmallButton, On(popup, &RateMePopup::Rate));
    // Runs the same method as the "X" in the corner.
    ui::AddButton(shell.panel, "LaterButton", "Later", palette::kBlue, kCentre, {170, -240},
                  kSmallButton,
                  On<framework::MonoFrame>(popup, &framework::MonoFrame::OnCloseButtonClicked));
    return std::move(shell.root);
}

std::unique_ptr<GameObject> BuildGDPRPopup() {
    auto shell = BuildShell<GDPRPopup>("GDPRPopup", {900, 900}, "Your Data");
    GDPRPopup& popup = shell.popup;
    ui::AddLabel(shell.panel, "Message",
                 "We collect anonymous play\nstatistics to make\nPawpair better.", 46,
                 palette::kInk, kCentre, {0, 120}, {780, 260});
    // The two wide buttons are 190 units apart and 150 high, which leaves a gap of 40 between
    // them.
    ui::AddButton(shell.panel, "LinkButton", "Privacy", palette::kBlue, kCentre, {0, -90},
                  kWideButton, On(popup, &GDPRPopup::OpenLink));
    ui::AddButton(shell.panel, "AgreeButton", "Agree", palette::kGreen, kCentre, {0, -280},
                  kWideButton, On(popup, &GDPRPopup::OnClick));
    return std::move(shell.root);
}

std::unique_ptr<GameObject> BuildSettingUI() {
    auto shell = BuildShell<SettingUI>("SettingUI", {900, 1380}, "Settings");
    SettingUI& settings = shell.popup;
    // The method pointer lets one loop bind all six buttons; an entry's method must belong to
    // SettingUI and take no arguments.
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
    // The first button is centred 340 units above the panel's middle and the rest follow downwards
    // in the order of the table. At a height of 150 and a step of 170 there are 20 units between
    // them, and the last, at -510, ends at -585, inside the panel's edge at -690.
    float y = 340;
    for (const Entry& entry : entries) {
        ui::AddButton(shell.panel, entry.name, entry.label, palette::kOrange, kCentre, {0, y},
                      kWideButton, On(settings, entry.operation));
        y -= 170;
    }
    return std::move(shell.root);
}

}  // namespace

// Registers the builders without running them. The paths are the names by which the popups are
// made, so renaming one here means renaming it where it is loaded.
void RegisterPopups() {
    engine::Resources::RegisterTemplate("NotificationPopup/NotificationPopup",
                                        BuildNotificationPopup);
    engine::Resources::RegisterTemplate("RateMePopup/RateMePopup", BuildRateMePopup);
    engine::Resources::RegisterTemplate("GDPRPopup/GDPRPopup", BuildGDPRPopup);
    engine::Resources::RegisterTemplate("SettingUI/SettingUI", BuildSettingUI);
}

}  // namespace pawpair::content
