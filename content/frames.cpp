#include "content/frames.h"

#include <memory>
#include <string>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/color.h"
#include "engine/resources/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/framework/ui/ripple_button.h"
#include "game/meta/popups/yes_no_popup.h"
#include "game/presentation/boosters/reward_data.h"
#include "game/presentation/dialogs/coin_ui.h"
#include "game/presentation/dialogs/lose_ui.h"
#include "game/presentation/dialogs/pause_in_game_ui.h"
#include "game/presentation/dialogs/pause_ui.h"
#include "game/presentation/dialogs/reward_item.h"
#include "game/presentation/dialogs/reward_popup.h"
#include "game/presentation/dialogs/win_ui.h"

namespace pawpair::content {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Image;
using engine::Text;
using engine::Vector2;
using framework::RippleButton;

constexpr Color kDim = Color::Black().WithAlpha(0.55f);
constexpr Color kCream{1, 0.97f, 0.9f, 1};
constexpr Color kInk{0.25f, 0.2f, 0.3f, 1};
constexpr Color kGreen{0.36f, 0.78f, 0.45f, 1};
constexpr Color kOrange{1, 0.6f, 0.3f, 1};
constexpr Color kBlue{0.35f, 0.6f, 0.95f, 1};
constexpr Color kPink{0.98f, 0.45f, 0.6f, 1};
constexpr Color kGrey{0.8f, 0.78f, 0.75f, 1};
constexpr Color kGold{1, 0.83f, 0.3f, 1};

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kTop{0.5f, 1};
constexpr Vector2 kTopRight{1, 1};
constexpr Vector2 kWideButton{620, 150};
constexpr Vector2 kSmallButton{300, 130};
constexpr Vector2 kRewardCell{200, 200};
constexpr float kRewardCellSpacing = 240;
constexpr const char* kRewardCellPath = "RewardPopup/RewardItem";

GameObject& AddControl(GameObject& parent, const std::string& name, Vector2 anchor,
                       Vector2 position, Vector2 size) {
    GameObject& object = parent.CreateChild(name);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.SetAnchors(anchor, anchor);
    rect.SetSize(size);
    rect.SetAnchoredPosition(position);
    return object;
}

Image& AddImage(GameObject& parent, const std::string& name, std::string sprite, Color color,
                Vector2 anchor, Vector2 position, Vector2 size) {
    auto& image = AddControl(parent, name, anchor, position, size).AddComponent<Image>();
    image.SetSprite(std::move(sprite));
    image.SetColor(color);
    return image;
}

// Interface text is drawn with the backend's default face, the content's Quicksand.
Text& AddLabel(GameObject& parent, const std::string& name, std::string text, float fontSize,
               Color color, Vector2 anchor, Vector2 position, Vector2 size, bool bold = false) {
    auto& label = AddControl(parent, name, anchor, position, size).AddComponent<Text>();
    label.SetText(std::move(text));
    label.SetFontSize(fontSize);
    label.SetColor(color);
    label.SetAlignment(engine::TextAlignment::MiddleCenter);
    label.SetBold(bold);
    label.SetRaycastTarget(false);
    return label;
}

struct Button {
    RippleButton& button;
    Image& image;
    Text& label;
};

Button AddButton(GameObject& parent, const std::string& name, std::string label, Color color,
                 Vector2 anchor, Vector2 position, Vector2 size) {
    Image& image = AddImage(parent, name, "Shapes/Button", color, anchor, position, size);
    Text& text = AddLabel(image.gameObject(), "Label", std::move(label), size.y * 0.42f,
                          Color::White(), kCentre, {0, 4}, {size.x - 40, size.y - 20}, true);
    return {image.gameObject().AddComponent<RippleButton>(), image, text};
}

// The button runs `operation` on the frame while the frame lives.
template <class Frame, class Operation>
void Bind(RippleButton& button, Frame& frame, Operation operation) {
    button.onClick.AddListener([dialog = engine::WeakRef<Frame>{frame}, operation] {
        if (Frame* live = dialog.Get()) {
            operation(*live);
        }
    });
}

// The root of a frame, stretched over its parent (the stack's object, itself over the canvas),
// with the dim background and the panel, and a ribbon with the title unless it is empty.
template <class Frame>
struct Shell {
    std::unique_ptr<GameObject> root;
    Frame& frame;
    Image& background;
    GameObject& panel;
};

template <class Frame>
Shell<Frame> BuildShell(const std::string& name, Vector2 panelSize, const std::string& title) {
    auto root = GameObject::Create(name);
    auto& rect = root->AddComponent<engine::RectTransform>();
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    Frame& frame = root->AddComponent<Frame>();

    GameObject& dim = AddControl(*root, "Background", {0, 0}, {0, 0}, {0, 0});
    auto& dimRect = *dim.GetComponent<engine::RectTransform>();
    dimRect.SetAnchors({0, 0}, {1, 1});
    dimRect.SetSizeDelta({0, 0});
    dimRect.SetAnchoredPosition({0, 0});
    // The background takes the pointer, so nothing behind the frame can be pressed.
    Image& background = dim.AddComponent<Image>();
    background.SetColor(kDim);

    GameObject& panel =
        AddImage(*root, "Panel", "Shapes/Panel", kCream, kCentre, {0, 0}, panelSize).gameObject();
    if (!title.empty()) {
        AddImage(panel, "Ribbon", "Shapes/Button", kPink, kTop, {0, -20}, {panelSize.x - 160, 150});
        AddLabel(panel, "Title", title, 66, Color::White(), kTop, {0, -16},
                 {panelSize.x - 200, 120}, true);
    }
    return {std::move(root), frame, background, panel};
}

// The coin balance, kept up to date by its CoinUI.
Text& AddCoinLabel(GameObject& parent, Vector2 anchor, Vector2 position, Vector2 size) {
    Text& label = AddLabel(parent, "CoinText", "", 50, kInk, anchor, position, size, true);
    label.SetAlignment(engine::TextAlignment::MiddleLeft);
    label.gameObject().AddComponent<CoinUI>().coinText = label;
    return label;
}

std::unique_ptr<GameObject> BuildWinUI() {
    auto shell = BuildShell<WinUI>("WinUI", {900, 1100}, "Level Complete!");
    WinUI& win = shell.frame;
    GameObject& panel = shell.panel;
    AddImage(panel, "Star", "Icons/star", Color::White(), kTop, {0, -280}, {220, 220});
    AddLabel(panel, "Next", "Next reward", 46, kInk, kTop, {0, -450}, {700, 70});
    AddImage(panel, "ProcessBack", "Shapes/Bar", kGrey, kTop, {-40, -540}, {600, 60});
    Image& process = AddImage(panel, "Process", "Shapes/Bar", kGreen, kTop, {-40, -540}, {600, 60});
    process.SetFillMethod(engine::FillMethod::Horizontal);
    process.SetFillAmount(1);
    process.SetRaycastTarget(false);
    win.process = process;
    win.info = AddLabel(panel, "Info", "5/5", 44, kInk, kTop, {-40, -540}, {600, 60}, true);
    win.rewardIcon =
        AddImage(panel, "RewardIcon", "Icons/gift", Color::White(), kTop, {300, -540}, {130, 130})
            .gameObject();
    AddImage(panel, "CoinIcon", "Icons/coin", Color::White(), kTop, {230, -280}, {90, 90})
        .SetRaycastTarget(false);
    AddCoinLabel(panel, kTop, {340, -280}, {130, 80});
    win.paid = AddLabel(panel, "Paid", "+0", 40, kGreen, kTop, {340, -345}, {130, 50}, true);

    Bind(AddButton(panel, "ContinueButton", "Continue", kGreen, kCentre, {0, -170}, kWideButton)
             .button,
         win, [](WinUI& dialog) { dialog.Continue(); });
    Bind(
        AddButton(panel, "RateButton", "Rate", kOrange, kCentre, {-160, -360}, kSmallButton).button,
        win, [](WinUI& dialog) { dialog.Rate(); });
    Bind(AddButton(panel, "ShareButton", "Share", kBlue, kCentre, {160, -360}, kSmallButton).button,
         win, [](WinUI& dialog) { dialog.OnShare(); });
    return std::move(shell.root);
}

// One granted reward: its icon on a golden disc.
std::unique_ptr<GameObject> BuildRewardItem() {
    auto root = GameObject::Create("RewardItem");
    auto& rect = root->AddComponent<engine::RectTransform>();
    rect.SetAnchors(kCentre, kCentre);
    rect.SetSize(kRewardCell);
    AddImage(*root, "Disc", "Shapes/Circle", kGold, kCentre, {0, 0}, kRewardCell)
        .SetRaycastTarget(false);
    Image& icon = AddImage(*root, "Icon", "Icons/gift", Color::White(), kCentre, {0, 0},
                           {kRewardCell.x * 0.7f, kRewardCell.y * 0.7f});
    icon.SetRaycastTarget(false);
    root->AddComponent<RewardItem>().image = icon;
    // The popup switches a cell on once it shows its reward.
    root->SetActive(false);
    return root;
}

std::unique_ptr<GameObject> BuildRewardPopup() {
    auto shell = BuildShell<RewardPopup>("RewardPopup", {900, 900}, "Reward!");
    RewardPopup& popup = shell.frame;
    GameObject& panel = shell.panel;
    if (const RewardResource* rewards = RewardResource::Instance()) {
        popup.rewardDatas = rewards->rewardDatas;
    }
    popup.rewardItemTemplate = engine::Resources::LoadTemplate(kRewardCellPath);
    popup.cellSpacing = kRewardCellSpacing;

    // The single button; each state lays its own word over it.
    Bind(AddButton(panel, "RewardButton", "", kGreen, kCentre, {0, -300}, kWideButton).button,
         popup, [](RewardPopup& dialog) { dialog.GetReward(); });

    GameObject& main = AddControl(panel, "Main", kCentre, {0, 0}, {900, 900});
    AddImage(main, "Gift", "Icons/gift", Color::White(), kCentre, {0, 90}, {300, 300})
        .SetRaycastTarget(false);
    AddLabel(main, "Message", "A gift for five levels!", 50, kInk, kCentre, {0, -110}, {780, 80});
    AddLabel(main, "ButtonLabel", "Open", kWideButton.y * 0.42f, Color::White(), kCentre, {0, -296},
             {kWideButton.x - 40, kWideButton.y - 20}, true);
    popup.main = main;

    GameObject& finish = AddControl(panel, "Finish", kCentre, {0, 0}, {900, 900});
    AddLabel(finish, "Heading", "You got", 50, kInk, kCentre, {0, 190}, {780, 80});
    popup.parent = AddControl(finish, "Cells", kCentre, {0, 20}, {780, kRewardCell.y});
    popup.message = AddLabel(finish, "Message", "", 46, kInk, kCentre, {0, -130}, {780, 80});
    AddLabel(finish, "ButtonLabel", "Great!", kWideButton.y * 0.42f, Color::White(), kCentre,
             {0, -296}, {kWideButton.x - 40, kWideButton.y - 20}, true);
    finish.SetActive(false);
    popup.finish = finish;
    return std::move(shell.root);
}

std::unique_ptr<GameObject> BuildLoseUI() {
    auto shell = BuildShell<LoseUI>("LoseUI", {900, 1100}, "Time's Up!");
    LoseUI& lose = shell.frame;
    GameObject& panel = shell.panel;
    AddImage(panel, "Clock", "Icons/time", Color::White(), kTop, {0, -290}, {220, 220});
    AddLabel(panel, "Message", "Out of time. Try again?", 48, kInk, kTop, {0, -470}, {760, 80});

    Bind(AddButton(panel, "ReviveButton", "Revive", kPink, kCentre, {0, -60}, kWideButton).button,
         lose, [](LoseUI& dialog) { dialog.Revive(); });
    Bind(AddButton(panel, "ReplayButton", "Replay", kGreen, kCentre, {0, -230}, kWideButton).button,
         lose, [](LoseUI& dialog) { dialog.ResetGame(); });
    Bind(AddButton(panel, "HomeButton", "Home", kBlue, kCentre, {-160, -400}, kSmallButton).button,
         lose, [](LoseUI& dialog) { dialog.GoHome(); });
    Bind(AddButton(panel, "RateButton", "Rate", kOrange, kCentre, {160, -400}, kSmallButton).button,
         lose, [](LoseUI& dialog) { dialog.Like(); });
    return std::move(shell.root);
}

// The rate and share buttons both pause dialogs have.
template <class Frame>
void AddRateAndShare(GameObject& panel, Frame& frame, float y) {
    Bind(AddButton(panel, "RateButton", "Rate", kOrange, kCentre, {-160, y}, kSmallButton).button,
         frame, [](Frame& dialog) { dialog.OnRate(); });
    Bind(AddButton(panel, "ShareButton", "Share", kBlue, kCentre, {160, y}, kSmallButton).button,
         frame, [](Frame& dialog) { dialog.OnShare(); });
}

void AddCloseButton(GameObject& panel, framework::MonoFrame& frame) {
    Bind(AddButton(panel, "CloseButton", "X", kPink, kTopRight, {-30, -30}, {130, 130}).button,
         frame, [](framework::MonoFrame& dialog) { dialog.OnCloseButtonClicked(); });
}

std::unique_ptr<GameObject> BuildPauseUI() {
    auto shell = BuildShell<PauseUI>("PauseUI", {860, 760}, "Enjoying Pawpair?");
    AddImage(shell.panel, "Heart", "Icons/heart", Color::White(), kTop, {0, -280}, {200, 200});
    AddRateAndShare(shell.panel, shell.frame, -200);
    AddCloseButton(shell.panel, shell.frame);
    return std::move(shell.root);
}

std::unique_ptr<GameObject> BuildPauseInGameUI() {
    auto shell = BuildShell<PauseInGameUI>("PauseInGameUI", {900, 1000}, "Paused");
    PauseInGameUI& pause = shell.frame;
    GameObject& panel = shell.panel;
    pause.main = panel;
    pause.bg = shell.background;
    pause.buttonColor = kOrange;

    Bind(AddButton(panel, "ResumeButton", "Resume", kGreen, kCentre, {0, 170}, kWideButton).button,
         pause, [](PauseInGameUI& dialog) { dialog.OnCloseButtonClicked(); });
    // Built white: the dialog tints it with buttonColor when it starts.
    Button replay =
        AddButton(panel, "ReplayButton", "Replay", Color::White(), kCentre, {0, -10}, kWideButton);
    pause.replay = replay.image;
    Bind(replay.button, pause, [](PauseInGameUI& dialog) { dialog.ResetGame(); });
    AddRateAndShare(panel, pause, -200);
    return std::move(shell.root);
}

std::unique_ptr<GameObject> BuildYesNoPopup() {
    auto shell = BuildShell<YesNoPopup>("YesNoPopup", {860, 620}, "");
    YesNoPopup& popup = shell.frame;
    GameObject& panel = shell.panel;
    // A question may be long, so it takes the panel's width rather than a ribbon.
    popup.title = AddLabel(panel, "Question", "", 54, kInk, kCentre, {0, 60}, {760, 200}, true);

    Button yes = AddButton(panel, "YesButton", "Yes", kGreen, kCentre, {-170, -160}, kSmallButton);
    popup.buttonYes = yes.button;
    popup.yesText = yes.label;
    Bind(yes.button, popup, [](YesNoPopup& dialog) { dialog.Yes(); });
    Button no = AddButton(panel, "NoButton", "No", kOrange, kCentre, {170, -160}, kSmallButton);
    popup.buttonNo = no.button;
    Bind(no.button, popup, [](YesNoPopup& dialog) { dialog.No(); });
    AddCloseButton(panel, popup);
    return std::move(shell.root);
}

}  // namespace

void RegisterFrames() {
    engine::Resources::RegisterTemplate("WinUI/WinUI", BuildWinUI);
    engine::Resources::RegisterTemplate(kRewardCellPath, BuildRewardItem);
    engine::Resources::RegisterTemplate("RewardPopup/RewardPopup", BuildRewardPopup);
    engine::Resources::RegisterTemplate("LoseUI/LoseUI", BuildLoseUI);
    engine::Resources::RegisterTemplate("PauseUI/PauseUI", BuildPauseUI);
    engine::Resources::RegisterTemplate("PauseInGameUI/PauseInGameUI", BuildPauseInGameUI);
    engine::Resources::RegisterTemplate("YesNoPopup/YesNoPopup", BuildYesNoPopup);
}

}  // namespace pawpair::content
