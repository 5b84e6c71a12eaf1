#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "engine/resources/resources.h"
#include "engine/sdk/analytics/analytics_sdk.h"
#include "game/framework/resources/content_folder_test_support.h"
#include "game/meta/pets/enemy_mover.h"

namespace pawpair::testing {

// A catalogue of `count` pets "pet_0", "pet_1", ... costing 300 each, read from a content folder
// of the test's own, and a model for each: an Animator with the five poses, named by their value,
// pose 3 held for kCheerSeconds, and nothing to draw.
class PetCatalogue {
  public:
    explicit PetCatalogue(int count) : folder_{"pets-" + std::to_string(count)} {
        std::string pets;
        for (int i = 0; i < count; ++i) {
            const std::string id = Id(i);
            pets += std::string{i > 0 ? "," : ""} + R"({"id": ")" + id + R"(", "name": "Pet )" +
                    std::to_string(i) + R"(", "emoji": "🐈"})";
            engine::Resources::RegisterTemplate("Models/Pets/" + id, [id] {
                auto model = engine::GameObject::Create(id);
                auto& animator = model->AddComponent<engine::Animator>();
                animator.AddInteger(EnemyMover::kAnimation);
                for (int pose : {2, 3, 4, 5}) {
                    animator.AddPose(
                        std::to_string(pose),
                        {{EnemyMover::kAnimation, engine::AnimatorCompare::Equals, pose}},
                        pose == EnemyMover::kCheer ? kCheerSeconds : 0);
                }
                animator.AddPose("0");
                return model;
            });
        }
        folder_.Write("PetResource.json", R"({"pets": [)" + pets + "]}");
    }

    static std::string Id(int i) { return "pet_" + std::to_string(i); }

    // How long the models hold pose 3.
    static constexpr double kCheerSeconds = 0.6;

  private:
    framework::testing::ContentFolder folder_;
};

struct RecordingAnalytics final : engine::AnalyticsService {
    void CustomEvent(const std::string& name, const engine::EventParameters&) override {
        events.push_back(name);
    }
    std::vector<std::string> events;
};

}  // namespace pawpair::testing
