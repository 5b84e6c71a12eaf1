/*
 * Checks the registered pet templates by making them for real. The first test instantiates a model
 * per pet and drives its animator by hand; the second opens the whole shop at several screen sizes
 * and measures where the buttons land. Both go through the catalogue, so a new pet is covered
 * without a change here. What a test makes is removed before the next round, so that the rounds do
 * not affect one another.
 */
#include "content/pet_templates.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "content/frames_test_support.h"
#include "content/ui_kit.h"
#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/render/model_renderer.h"
#include "engine/render/texture_registry.h"
#include "engine/resources/resources.h"
#include "game/meta/pets/enemy_mover.h"
#include "game/meta/pets/pet_item.h"
#include "game/meta/pets/pet_resource.h"
#include "game/meta/pets/pet_ui.h"
#include "game/meta/pets/pets_view.h"

namespace pawpair::content {
namespace {

using ::testing::IsEmpty;

class PetsContentTest : public testing::FrameStackTest {};

// Min x, min y, max x, max y of the graphic on screen.
std::array<float, 4> BoxOf(const engine::Graphic& graphic, const engine::Canvas& canvas) {
    // The box starts at the first corner and grows over the others, so the corners may come in any
    // order and a mirrored graphic still gives min before max. Corners (50, 20), (10, 20), (10,
    // 80), (50, 80) give {10, 20, 50, 80}.
    const engine::Corners corners = graphic.ScreenCorners(canvas);
    std::array<float, 4> box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const engine::Vector3& corner : corners) {
        box = {std::min(box[0], corner.x), std::min(box[1], corner.y), std::max(box[2], corner.x),
               std::max(box[3], corner.y)};
    }
    return box;
}

// Every value of "animation" the game writes shows a pose of its own, on a billboard of the pet.
TEST_F(PetsContentTest, EveryPetModelIsAStandingBillboardWithAPoseForEachAnimation) {
    const engine::TextureRegistry& textures = driver.world().Service<engine::TextureRegistry>();
    for (const PetData& pet : PetResource::Instance().petDatas) {
        SCOPED_TRACE(pet.id);
        const engine::Template* model = engine::Resources::LoadTemplate(pet.Model);
        ASSERT_NE(model, nullptr);
        engine::GameObject* made = engine::Instantiate(*model);
        ASSERT_NE(made, nullptr);
        EXPECT_FLOAT_EQ(made->transform().localScale().x, pet.scale);
        const auto* renderer = made->GetComponent<engine::ModelRenderer>();
        ASSERT_NE(renderer, nullptr);
        ASSERT_EQ(renderer->faces().size(), 1u);
        // A face only names its sprite, so a misspelt name would show up here and not when the
        // face is set.
        EXPECT_NE(textures.FindSprite(renderer->faces().front().sprite), nullptr);
        // A square of size 0.2 has to be centred at 0.1 or higher, or its lower part would sink
        // under the root's origin.
        EXPECT_GE(renderer->faces().front().center.y, pet.size / 2) << "stands on the ground";
        auto* animator = made->GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        // A set drops duplicates, so two values that led to the same pose would leave fewer than
        // five names.
        std::set<std::string> poses;
        // Pose 3 last: it holds.
        for (int value : {0, 2, 4, 5, 3}) {
            animator->SetInteger(EnemyMover::kAnimation, value);
            // The pose is read straight after the integer is set, with no frame run between, so
            // the animator has to choose it at once.
            poses.insert(animator->pose());
        }
        EXPECT_EQ(poses.size(), 5u);
        // Five different names could still include an empty one, which would mean that a value
        // matched no pose.
        EXPECT_FALSE(poses.contains(""));
        EXPECT_TRUE(renderer->facesCamera());
        // The cheer plays out while the walker writes idle straight after.
        animator->SetInteger(EnemyMover::kAnimation, EnemyMover::kCheer);
        // No time passes between the two writes, so the hold of the cheer cannot have run out yet.
        animator->SetInteger(EnemyMover::kAnimation, EnemyMover::kIdle);
        EXPECT_EQ(animator->pose(), "Cheer");
        engine::Destroy(*made);
    }
}

TEST_F(PetsContentTest, TheShopShowsACardForEveryPetInAGridOnTheScreenOnEveryShape) {
    const std::vector<PetData>& pets = PetResource::Instance().petDatas;
    // Phones from 9:16 to the long 1080 x 2340, a 3:4 tablet and two landscape screens: width is
    // scarce on some and height on others.
    const std::pair<int, int> shapes[] = {{540, 960}, {1080, 2340}, {1536, 2048},
                                          {360, 640}, {960, 540},   {1280, 720}};
    // The frame canvas of the home screen.
    engine::GameObject& home = driver.world().CreateObject("Home");
    engine::GameObject& frames = ui::AddFrameCanvas(home);
    auto& homeStack = ui::AddStretched(frames, "StackUI").AddComponent<framework::StackUI>();
    const auto& canvas = *frames.GetComponent<engine::Canvas>();
    // Opened ahead of the loop, so the check for an empty log at the end covers all the shapes.
    engine::ScopedLogCapture log;
    for (const auto& shape : shapes) {
        // Named copies: a lambda below reads them.
        const int width = shape.first;
        const int height = shape.second;
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        // The size is set before the shop is shown, and a frame runs before anything is measured,
        // so the boxes belong to this shape.
        driver.world().Service<engine::Screen>().SetSize(width, height);
        PetUI* shop = homeStack.Show<PetUI>();
        ASSERT_NE(shop, nullptr);
        driver.Step();
        const auto buttons = Buttons(*shop);
        // Looks the button up with at(), which throws on an unknown name; that is why the callers
        // assert that the name is there first.
        const auto onScreen = [&](const std::string& name) {
            const std::array<float, 4> box =
                BoxOf(*buttons.at(name)->GetComponent<engine::Graphic>(), canvas);
            EXPECT_TRUE(box[0] >= 0 && box[1] >= 0 && box[2] <= static_cast<float>(width) &&
                        box[3] <= static_cast<float>(height))
                << name;
            return box;
        };
        ASSERT_TRUE(buttons.contains("CloseButton"));
        onScreen("CloseButton");
        const auto cards = shop->gameObject().GetComponentsInChildren<PetItem>();
        ASSERT_EQ(cards.size(), pets.size());
        std::vector<std::array<float, 4>> boxes;
        for (const PetData& pet : pets) {
            SCOPED_TRACE(pet.id);
            ASSERT_TRUE(buttons.contains("UseButton_" + pet.id));
            ASSERT_TRUE(buttons.contains("BuyButton_" + pet.id));
            const std::array<float, 4> box = onScreen("UseButton_" + pet.id);
            // Two boxes overlap only if they do so on both axes. The comparisons are strict, so
            // cards that merely touch pass: 0 to 240 and 240 to 480 share an edge but no area.
            // Comparing with the earlier boxes is enough to cover each pair once.
            for (const auto& other : boxes) {
                EXPECT_FALSE(box[0] < other[2] && other[0] < box[2] && box[1] < other[3] &&
                             other[1] < box[3]);
            }
            boxes.push_back(box);
        }
        for (const PetItem* card : cards) {
            ASSERT_TRUE(card->avatar && card->animator);
            // The model has to hang under the card's holder, which carries the scale from world
            // units to card units.
            EXPECT_EQ(card->avatar->parent(), card->parent.Get());
            EXPECT_TRUE(card->useHint);
        }
        // The cards speak through the shop's notice, which says nothing until they do.
        const auto* list = shop->gameObject().GetComponentInChildren<PetsView>();
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(list->notice && list->notice->notice && list->notice->text);
        EXPECT_EQ(list->notice->shown(), "");
        // Empties the stack and lets a frame run, so the next shape starts without this shop.
        homeStack.DismissAllFrames();
        driver.Step();
    }
    EXPECT_THAT(log.Lines(), IsEmpty());
}

}  // namespace
}  // namespace pawpair::content
