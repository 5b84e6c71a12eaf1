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
#include "game/presentation/dialogs/lose_ui.h"
#include "game/presentation/dialogs/pause_in_game_ui.h"
#include "game/presentation/dialogs/pause_ui.h"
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

constexpr Vector2 kCentre{0.5f, 0.5f};
constexpr Vector2 kTop{0.5f, 1};
constexpr Vector2 kTopRight{1, 1};
constexpr Vector2 kWideButton{620, 150};
constexpr Vector2 kSmallButton{300, 130};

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
    engine::Resources::RegisterTemplate("LoseUI/LoseUI", BuildLoseUI);
    engine::Resources::RegisterTemplate("PauseUI/PauseUI", BuildPauseUI);
    engine::Resources::RegisterTemplate("PauseInGameUI/PauseInGameUI", BuildPauseInGameUI);
    engine::Resources::RegisterTemplate("YesNoPopup/YesNoPopup", BuildYesNoPopup);
}

}  // namespace pawpair::content
