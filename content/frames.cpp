/*
 * Builds the dialogs' object trees in code and registers each builder as a template under a path.
 * A typical builder asks ui::BuildShell for a root that carries the frame component and a panel,
 * fills the panel with images, labels and buttons, and stores the parts that the dialog changes
 * later in the frame's fields. Buttons reach the frame through On, which binds a member function
 * to it. Finish then gives up the completed tree. The reward popup also needs a second template,
 * its cell, which it loads by path, so that cell has to be registered too. Both pause dialogs
 * share the helpers for their switches and their rate and share buttons.
 */
#include "content/frames.h"

#include <memory>
#include <string>

#include "content/ui_kit.h"
#include "engine/core/game_object.h"
#include "engine/render/color.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/presentation/audio/toggle.h"
#include "game/presentation/boosters/reward_data.h"
#include "game/presentation/dialogs/coin_ui.h"
#include "game/presentation/dialogs/lose_ui.h"
#include "game/presentation/dialogs/pause_in_game_ui.h"
#include "game/presentation/dialogs/pause_ui.h"
#include "game/presentation/dialogs/reward_item.h"
#include "game/presentation/dialogs/reward_popup.h"
#include "game/presentation/dialogs/win_ui.h"
#include "game/presentation/popups/yes_no_popup.h"

namespace pawpair::content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Text;
using engine::Vector2;
// The kit's anchors, button sizes, palette and On; its builders are named with ui::.
using namespace ui;

constexpr Vector2 kRewardCell{200, 200};
// 40 more than a cell is wide. The popup gets this number through its cellSpacing field, so a
// change to the cell's width calls for a look at this one too.
constexpr float kRewardCellSpacing = 240;
// Used both to register the cell and to load it in BuildRewardPopup; one constant keeps the two
// from drifting apart.
constexpr const char* kRewardCellPath = "RewardPopup/RewardItem";
// The keys of the game screen, under the pause dialog's buttons.
constexpr const char* kKeysLegend =
    "Arrows move the cursor, Space or Return taps\n"
    "H hint   S shuffle   U or Ctrl+Z undo   T time\n"
    "Tab next button   Esc or P pause";

// The coin balance, kept up to date by its CoinUI.
Text& AddCoinLabel(GameObject& parent, Vector2 anchor, Vector2 position, Vector2 size) {
    Text& label = ui::AddLabel(parent, "CoinText", "", 50, palette::kInk, anchor, position, size,
                               engine::TextAlignment::MiddleLeft, true);
    // The component sits on the label's own object, so the label brings its updater along wherever
    // it is placed. The text is built empty and waits for CoinUI to write the balance.
    label.gameObject().AddComponent<CoinUI>().coinText = label;
    return label;
}

std::unique_ptr<GameObject> BuildWinUI() {
    auto shell =
        ui::BuildShell<WinUI>("WinUI", {.panelSize = {900, 1100}, .title = "Level Complete!"});
    WinUI& win = shell.frame;
    GameObject& panel = shell.panel;
    ui::AddImage(panel, "Star", "Icons/star", Color::White(), kTop, {0, -280}, {220, 220});
    ui::AddLabel(panel, "Next", "Next reward", 46, palette::kInk, kTop, {0, -450}, {700, 70});
    ui::AddImage(panel, "ProcessBack", "Shapes/Bar", palette::kGrey, kTop, {-40, -540}, {600, 60});
    // Same anchor, position and size as the grey bar before it, so the fill lies exactly over its
    // track and grey shows wherever the fill stops short.
    Image& process =
        ui::AddImage(panel, "Process", "Shapes/Bar", palette::kGreen, kTop, {-40, -540}, {600, 60});
    process.SetFillMethod(engine::FillMethod::Horizontal);
    // Starts full, to match the placeholder "5/5"; WinUI reaches both through the fields set
    // below.
    process.SetFillAmount(1);
    process.SetRaycastTarget(false);
    win.process = process;
    win.info = ui::AddLabel(panel, "Info", "5/5", 44, palette::kInk, kTop, {-40, -540}, {600, 60},
                            engine::TextAlignment::MiddleCenter, true);
    // The field takes the whole object and not the Image, hence the trailing gameObject().
    win.rewardIcon = ui::AddImage(panel, "RewardIcon", "Icons/gift", Color::White(), kTop,
                                  {300, -540}, {130, 130})
                         .gameObject();
    ui::AddImage(panel, "CoinIcon", "Icons/coin", Color::White(), kTop, {230, -280}, {90, 90})
        .SetRaycastTarget(false);
    // The label starts where the coin ends: their positions are 110 apart, which is half of the
    // icon's 90 plus half of the label's 130.
    AddCoinLabel(panel, kTop, {340, -280}, {130, 80});
    win.paid = ui::AddLabel(panel, "Paid", "+0", 40, palette::kGreen, kTop, {340, -345}, {130, 50},
                            engine::TextAlignment::MiddleCenter, true);

    ui::AddButton(panel, "ContinueButton", "Continue", palette::kGreen, kCentre, {0, -170},
                  kWideButton, On(win, &WinUI::Continue));
    ui::AddButton(panel, "RateButton", "Rate", palette::kOrange, kCentre, {-160, -360},
                  kSmallButton, On(win, &WinUI::Rate));
    ui::AddButton(panel, "ShareButton", "Share", palette::kBlue, kCentre, {160, -360}, kSmallButton,
                  On(win, &WinUI::OnShare));
    // `win` and `panel` refer into the tree that Finish gives up, so all wiring has to be done
    // before this line.
    return shell.Finish();
}

// One granted reward: its icon on a golden disc.
std::unique_ptr<GameObject> BuildRewardItem() {
    // A cell is no frame, so it does without BuildShell and needs its own RectTransform, centred
    // and sized, before the images are laid out in it.
    auto root = GameObject::Create("RewardItem");
    auto& rect = root->AddComponent<engine::RectTransform>();
    rect.SetAnchors(kCentre, kCentre);
    rect.SetSize(kRewardCell);
    ui::AddImage(*root, "Disc", "Shapes/Circle", palette::kYellow, kCentre, {0, 0}, kRewardCell)
        .SetRaycastTarget(false);
    // The icon takes 70% of the cell, 140 of 200, which leaves a rim of the disc visible around
    // it.
    Image& icon = ui::AddImage(*root, "Icon", "Icons/gift", Color::White(), kCentre, {0, 0},
                               {kRewardCell.x * 0.7f, kRewardCell.y * 0.7f});
    icon.SetRaycastTarget(false);
    auto& item = root->AddComponent<RewardItem>();
    item.image = icon;
    // Placed at -200 * 0.5 - 30 = -130 with a height of 56, the text spans -102 to -158, just
    // under the disc's edge at -100.
    item.worth = ui::AddLabel(*root, "Worth", "", 48, palette::kInk, kCentre,
                              {0, -kRewardCell.y * 0.5f - 30}, {kRewardCell.x, 56},
                              engine::TextAlignment::MiddleCenter, true);
    // The popup switches a cell on once it shows its reward.
    root->SetActive(false);
    return root;
}

std::unique_ptr<GameObject> BuildRewardPopup() {
    auto shell =
        ui::BuildShell<RewardPopup>("RewardPopup", {.panelSize = {900, 900}, .title = "Reward!"});
    RewardPopup& popup = shell.frame;
    // Without a reward catalogue the popup is still built, and rewardDatas keeps the value it was
    // constructed with.
    if (const RewardResource* rewards = RewardResource::Instance()) {
        popup.rewardDatas = rewards->rewardDatas;
    }
    // The cell's path must already be registered when this builder runs, or there is no template
    // to find.
    popup.rewardItemTemplate = engine::Resources::LoadTemplate(kRewardCellPath);
    popup.cellSpacing = kRewardCellSpacing;

    // The single button; each state lays its own word over it.
    constexpr Vector2 kButtonAt{0, -300};
    // It has no words of its own and belongs to the panel, not to Main or Finish, so switching
    // between those two never takes it away. One handler, GetReward, therefore serves both states:
    // the first press grants, the next one closes.
    ui::AddButton(shell.panel, "RewardButton", "", palette::kGreen, kCentre, kButtonAt, kWideButton,
                  On(popup, &RewardPopup::GetReward));

    // Main and Finish cover the same area of the panel and take turns. The popup is built with
    // Main on and Finish off, and a state's word for the button goes on and off with it.
    GameObject& main = ui::AddControl(shell.panel, "Main", kCentre, {0, 0}, {900, 900});
    ui::AddImage(main, "Gift", "Icons/gift", Color::White(), kCentre, {0, 90}, {300, 300})
        .SetRaycastTarget(false);
    ui::AddLabel(main, "Message", "A gift for five levels!", 50, palette::kInk, kCentre, {0, -110},
                 {780, 80});
    ui::AddButtonLabel(main, "ButtonLabel", "Open", kCentre, kButtonAt, kWideButton);
    popup.main = main;

    GameObject& finish = ui::AddControl(shell.panel, "Finish", kCentre, {0, 0}, {900, 900});
    ui::AddLabel(finish, "Heading", "You got", 50, palette::kInk, kCentre, {0, 190}, {780, 80});
    // Each cell's worth stands under it, clear of the message, which only shows without cells.
    popup.parent = ui::AddControl(finish, "Cells", kCentre, {0, 50}, {780, kRewardCell.y});
    popup.message =
        ui::AddLabel(finish, "Message", "", 46, palette::kInk, kCentre, {0, -150}, {780, 80});
    ui::AddButtonLabel(finish, "ButtonLabel", "Great!", kCentre, kButtonAt, kWideButton);
    // Both states must not show at once, or "Open" and "Great!" would lie over each other on the
    // button.
    finish.SetActive(false);
    popup.finish = finish;
    return shell.Finish();
}

std::unique_ptr<GameObject> BuildLoseUI() {
    auto shell =
        ui::BuildShell<LoseUI>("LoseUI", {.panelSize = {900, 1100}, .title = "Time's Up!"});
    LoseUI& lose = shell.frame;
    GameObject& panel = shell.panel;
    ui::AddImage(panel, "Clock", "Icons/time", Color::White(), kTop, {0, -290}, {220, 220});
    ui::AddLabel(panel, "Message", "Out of time. Try again?", 48, palette::kInk, kTop, {0, -470},
                 {760, 80});

    // The button rows stand 170 apart, at -60, -230 and -400, the last one shared by two small
    // buttons. Handler names don't follow the button names here: ReplayButton runs ResetGame and
    // RateButton runs Like.
    ui::AddButton(panel, "ReviveButton", "Revive", palette::kPink, kCentre, {0, -60}, kWideButton,
                  On(lose, &LoseUI::Revive));
    ui::AddButton(panel, "ReplayButton", "Replay", palette::kGreen, kCentre, {0, -230}, kWideButton,
                  On(lose, &LoseUI::ResetGame));
    ui::AddButton(panel, "HomeButton", "Home", palette::kBlue, kCentre, {-160, -400}, kSmallButton,
                  On(lose, &LoseUI::GoHome));
    ui::AddButton(panel, "RateButton", "Rate", palette::kOrange, kCentre, {160, -400}, kSmallButton,
                  On(lose, &LoseUI::Like));
    return shell.Finish();
}

// A row's button is 110 high, so this spacing leaves 25 between one row and the next.
constexpr float kSwitchSpacing = 135;
constexpr Vector2 kSwitchButton{240, 110};

// A row of the settings: its name on the left, its on/off button on the right.
template <class Switch>
void AddSwitch(GameObject& panel, const std::string& name, const std::string& words, float y) {
    // `name` goes to the button, which is how a script finds the switch; the text beside it gets
    // "Label" added so that the two objects don't share a name.
    ui::AddLabel(panel, name + "Label", words, 56, palette::kInk, kCentre, {-150, y}, {380, 100},
                 engine::TextAlignment::MiddleLeft, true);
    const ui::Button button =
        ui::AddButton(panel, name, "", palette::kGreen, kCentre, {220, y}, kSwitchButton, {});
    // Switch has to derive from Toggle, or at least convert to it, since the click is bound to
    // Toggle::OnClick. The component is added to the button's own object, so it can only be
    // created once the button exists.
    auto& toggle = button.button.gameObject().AddComponent<Switch>();
    toggle.image = button.image;
    toggle.text = button.label;
    toggle.imageOn = palette::kGreen;
    toggle.imageOff = palette::kGrey;
    toggle.textOn = Color::White();
    toggle.textOff = palette::kInk;
    // AddButton was given an empty handler because the toggle to call did not exist yet; without
    // this line a click would reach nothing.
    button.button.onClick.AddListener(On(toggle, &Toggle::OnClick));
}

// The music, the sound effects and vibration, one row each from `y` down. The effects' switch is
// MusicButton and the music's SoundButton, as the game has always named them.
void AddSoundSwitches(GameObject& panel, float y) {
    // From 200 the rows land at 200, 65 and -70; from 125, as in the in-game dialog, at 125, -10
    // and -145.
    AddSwitch<SoundButton>(panel, "SoundButton", "Music", y);
    AddSwitch<MusicButton>(panel, "MusicButton", "Sounds", y - kSwitchSpacing);
    AddSwitch<VibrateButton>(panel, "VibrateButton", "Vibration", y - 2 * kSwitchSpacing);
}

// The rate and share buttons both pause dialogs have.
void AddRateAndShare(GameObject& panel, PauseUI& frame, float y) {
    // The frame is taken as a PauseUI. PauseInGameUI is passed here too, so it must stay derived
    // from PauseUI for both dialogs to use these handlers.
    ui::AddButton(panel, "RateButton", "Rate", palette::kOrange, kCentre, {-160, y}, kSmallButton,
                  On(frame, &PauseUI::OnRate));
    ui::AddButton(panel, "ShareButton", "Share", palette::kBlue, kCentre, {160, y}, kSmallButton,
                  On(frame, &PauseUI::OnShare));
}

std::unique_ptr<GameObject> BuildPauseUI() {
    // `closable` gives this dialog its CloseButton. The in-game dialog leaves it out, and its
    // Resume button calls OnCloseButtonClicked instead.
    auto shell = ui::BuildShell<PauseUI>(
        "PauseUI", {.panelSize = {860, 820}, .title = "Settings", .closable = true});
    AddSoundSwitches(shell.panel, 200);
    AddRateAndShare(shell.panel, shell.frame, -260);
    return shell.Finish();
}

std::unique_ptr<GameObject> BuildPauseInGameUI() {
    auto shell = ui::BuildShell<PauseInGameUI>("PauseInGameUI",
                                               {.panelSize = {900, 1400}, .title = "Paused"});
    PauseInGameUI& pause = shell.frame;
    GameObject& panel = shell.panel;
    // The panel and the dim background are handed over separately, so the dialog can treat them as
    // two parts.
    pause.main = panel;
    pause.bg = shell.background;
    pause.buttonColor = palette::kOrange;

    ui::AddButton(panel, "ResumeButton", "Resume", palette::kGreen, kCentre, {0, 455}, kWideButton,
                  On(pause, &PauseInGameUI::OnCloseButtonClicked));
    // Built white: the dialog tints it with buttonColor when it starts.
    pause.replay = ui::AddButton(panel, "ReplayButton", "Replay", Color::White(), kCentre, {0, 285},
                                 kWideButton, On(pause, &PauseInGameUI::ResetGame))
                       .image;
    AddSoundSwitches(panel, 125);
    AddRateAndShare(panel, pause, -295);
    ui::AddLabel(panel, "KeysLegend", kKeysLegend, 38, palette::kInk.WithAlpha(0.75f), kCentre,
                 {0, -480}, {860, 180});
    return shell.Finish();
}

std::unique_ptr<GameObject> BuildYesNoPopup() {
    auto shell =
        ui::BuildShell<YesNoPopup>("YesNoPopup", {.panelSize = {860, 620}, .closable = true});
    YesNoPopup& popup = shell.frame;
    GameObject& panel = shell.panel;
    // A question may be long, so it takes the panel's width rather than a ribbon.
    popup.title = ui::AddLabel(panel, "Question", "", 54, palette::kInk, kCentre, {0, 60},
                               {760, 200}, engine::TextAlignment::MiddleCenter, true);

    // The two answers share a row; a lone answer takes its middle.
    const ui::Button yes = ui::AddButton(panel, "YesButton", "Yes", palette::kGreen, kCentre,
                                         {-170, -160}, kSmallButton, On(popup, &YesNoPopup::Yes));
    // The yes button is kept in a local first because two fields need something from it: the
    // button itself and its label, whose words change with the question.
    popup.buttonYes = yes.button;
    popup.yesText = yes.label;
    popup.buttonNo = ui::AddButton(panel, "NoButton", "No", palette::kOrange, kCentre, {170, -160},
                                   kSmallButton, On(popup, &YesNoPopup::No))
                         .button;
    return shell.Finish();
}

}  // namespace

// Passes the builder functions themselves. The path is the type's name twice, except for the
// reward cell, so a renamed frame type needs its path changed as well.
void RegisterFrames() {
    engine::Resources::RegisterTemplate("WinUI/WinUI", BuildWinUI);
    // Registered before the popup that loads it, so the path is known by the time BuildRewardPopup
    // can run.
    engine::Resources::RegisterTemplate(kRewardCellPath, BuildRewardItem);
    engine::Resources::RegisterTemplate("RewardPopup/RewardPopup", BuildRewardPopup);
    engine::Resources::RegisterTemplate("LoseUI/LoseUI", BuildLoseUI);
    engine::Resources::RegisterTemplate("PauseUI/PauseUI", BuildPauseUI);
    engine::Resources::RegisterTemplate("PauseInGameUI/PauseInGameUI", BuildPauseInGameUI);
    engine::Resources::RegisterTemplate("YesNoPopup/YesNoPopup", BuildYesNoPopup);
}

}  // namespace pawpair::content
