/*
 * Plants images as children of this object and then leans the grass over time. Start fills the
 * lists once and sets the first lean; Update counts time and calls Sway when a step has passed.
 * Sway works from the running clock and each blade's phase, so a lean never builds on the one
 * before it.
 */
#include "game/meta/home/home_decor.h"

#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/core/random_streams.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/ui/rect_transform.h"

namespace pawpair {

namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

}  // namespace

// Draws x, y and then size from `random`: another order or an extra draw gives the same seed a
// different meadow.
engine::Image& HomeDecor::Plant(const std::string& name, const std::string& sprite,
                                engine::Vector2 size, float lowestY, float highestY,
                                engine::Rng& random) {
    engine::GameObject& piece = gameObject().CreateChild(name);
    auto& rect = piece.AddComponent<engine::RectTransform>();
    // Anchored at a fraction of the meadow, so the scatter spreads over every screen's width.
    const engine::Vector2 at{random.Range(0.04f, 0.96f), random.Range(lowestY, highestY)};
    rect.SetAnchors(at, at);
    rect.SetPivot({0.5f, 0});
    rect.SetSize(size * random.Range(0.8f, 1.2f));
    rect.SetAnchoredPosition({0, 0});
    auto& image = piece.AddComponent<engine::Image>();
    image.SetSprite(sprite);
    image.SetRaycastTarget(false);
    return image;
}

void HomeDecor::Start() {
    engine::Rng& random = engine::RandomStreams::Of(*this).cosmetic();
    // Trees stand further back, higher up the meadow, and are drawn first so the grass is in front.
    for (int i = 0; i < treeCount && !treeSprites.empty(); ++i) {
        const std::string& sprite = treeSprites[static_cast<size_t>(
            random.Range(0, static_cast<int32_t>(treeSprites.size())))];
        trees_.emplace_back(
            Plant("Tree" + std::to_string(i), sprite, treeSize, 0.15f, 0.35f, random));
    }
    for (int i = 0; i < grassCount; ++i) {
        engine::Image& blade =
            Plant("Grass" + std::to_string(i), grassSprite, grassSize, 0, 0.3f, random);
        grass_.emplace_back(blade);
        phases_.push_back(random.Range(0.0f, kTau));
    }
    Sway();
}

void HomeDecor::Update() {
    const float dt = engine::Time::deltaTime();
    clock_ += dt;
    sinceStep_ += dt;
    if (sinceStep_ < swayStepSeconds) {
        return;
    }
    // Time past the step is dropped: at 1/60 s a frame, 0.125 s is passed on the eighth frame, so
    // a step lasts 8 frames.
    sinceStep_ = 0;
    Sway();
}

void HomeDecor::Sway() {
    // With a 2.4 s period, 0.6 s is a quarter turn, and a blade of phase 0 leans by the full 0.14.
    // A period of zero or less holds each blade at its own phase.
    const float angle = swayPeriodSeconds > 0 ? kTau * clock_ / swayPeriodSeconds : 0;
    for (size_t i = 0; i < grass_.size(); ++i) {
        // A destroyed blade is skipped but keeps its slot, so the others stay matched with their
        // phases.
        if (engine::Image* image = grass_[i].Get()) {
            image->material().SetFloat(engine::Material::kSway,
                                       swayAmplitude * std::sin(angle + phases_[i]));
        }
    }
}

}  // namespace pawpair
