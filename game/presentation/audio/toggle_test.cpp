/*
 * Checks the three toggle buttons against the switches they stand for. Each gets its own image,
 * label and colours and is clicked twice, so that its switch goes off and on again, with the
 * stored value and the paint compared after each click.
 */
#include "game/presentation/audio/toggle.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "game/audio/audio_test_support.h"
#include "game/flow/settings.h"

namespace pawpair {
namespace {

class SoundSwitchTest : public ::testing::Test, protected testing::AudioWorld {};

TEST_F(SoundSwitchTest, ToggleButtonsFlipTheirSwitchAndRepaint) {
    struct Case {
        const char* name;
        // Reads the switch directly, so that the result does not rest on the button's own IsOn.
        bool (*stored)();
    };
    auto& panel = driver.world().CreateObject("Panel");
    std::vector<std::pair<Toggle*, Case>> buttons;
    // The button type cannot be deduced from the argument, hence the calls through operator(). The
    // parts are set after AddComponent, so Show is called by hand to paint them.
    auto add = [&]<class Button>(Case c) {
        engine::GameObject& object = panel.CreateChild(c.name);
        auto& button = object.AddComponent<Button>();
        button.image = object.AddComponent<engine::Image>();
        button.text = object.CreateChild("Label").AddComponent<engine::Text>();
        button.imageOn = engine::Color::White();
        button.imageOff = engine::Color::Black();
        button.textOn = {0, 1, 0, 1};
        button.textOff = {1, 0, 0, 1};
        button.Show();
        buttons.emplace_back(&button, c);
    };
    add.operator()<MusicButton>({"MusicButton", &SoundController::SfxEnable});
    add.operator()<SoundButton>({"SoundButton", &SoundController::SoundEnable});
    add.operator()<VibrateButton>({"VibrateButton", &Settings::Vibrate});

    for (auto& [button, c] : buttons) {
        EXPECT_EQ(button->text->text(), "ON") << c.name;
        button->OnClick();
        EXPECT_FALSE(c.stored()) << c.name;
        EXPECT_EQ(button->text->text(), "OFF") << c.name;
        EXPECT_EQ(button->text->color(), button->textOff) << c.name;
        EXPECT_EQ(button->image->color(), button->imageOff) << c.name;
        button->OnClick();
        EXPECT_TRUE(c.stored()) << c.name;
        EXPECT_EQ(button->text->text(), "ON") << c.name;
        EXPECT_EQ(button->image->color(), button->imageOn) << c.name;
    }
    // The music button stands for the effects switch.
    buttons[0].first->OnClick();
    // Both switches were left on above, so this click mutes the effects source alone.
    EXPECT_TRUE(controller->sfx->mute());
    EXPECT_FALSE(controller->music->mute());
}

}  // namespace
}  // namespace pawpair
