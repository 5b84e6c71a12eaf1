/*
 * Each LateUpdate reads the remaining time from the game manager, writes the text, picks the
 * colour and starts a pulse when a new second begins. Start must have stored the normal colour
 * before the first frame without a warning puts it back. Pulse runs last and turns the pulse's age
 * into the label's scale.
 */
#include "game/presentation/board/countdown_label.h"

#include <cmath>
#include <cstdio>
#include <numbers>

#include "engine/core/time.h"
#include "game/audio/sound_manager.h"
#include "game/common/game_state.h"
#include "game/flow/game_manager.h"

namespace pawpair {

std::string CountdownLabel::TextFor(float seconds) {
    const auto minutes = static_cast<int>(seconds / 60);
    const auto rest = static_cast<int>(std::fmod(seconds, 60.0f));
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, rest);
    return text;
}

void CountdownLabel::Start() {
    if (const engine::Text* label = text.Get()) {
        normalColor_ = label->color();
    }
}

void CountdownLabel::LateUpdate() {
    engine::Text* label = text.Get();
    const GameManager* manager = GameManager::Instance();
    if (label == nullptr || manager == nullptr || manager->state() == GameState::Entry) {
        return;
    }
    const float left = manager->level().remainTime();
    label->SetText(TextFor(left));
    const bool warning = left <= kWarningSeconds && manager->state() != GameState::EndLevel;
    label->SetColor(warning ? warningColor : normalColor_);
    const auto second = static_cast<int>(std::ceil(left));
    // A tick needs the rounded-up second to fall: 10.02 to 9.99 goes from 11 to 10 and ticks once.
    // Added time raises it and stays silent.
    if (warning && left > 0 && second_ && second < *second_) {
        SoundManager::PlayTick();
        pulse_ = 0.0f;
    }
    // Kept outside the warning too, so the step from 11 to 10 is noticed.
    second_ = second;
    if (!warning) {
        pulse_.reset();
    }
    Pulse();
}

void CountdownLabel::Pulse() {
    float scale = 1;
    if (pulse_) {
        *pulse_ += engine::Time::deltaTime();
        const float done = std::fmin(*pulse_ / kPulseSeconds, 1.0f);
        // Half a sine wave: 1 at both ends, 1.25 at 0.15 s.
        scale += (kPulseScale - 1) * std::sin(std::numbers::pi_v<float> * done);
        if (done >= 1) {
            pulse_.reset();
        }
    }
    transform().SetLocalScale({scale, scale, 1});
}

}  // namespace pawpair
