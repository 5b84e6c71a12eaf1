// One frame of the game screen's picture: the largest board (104 tile bases and models), a line, a
// particle burst and a canvas of 40 controls, drawn into the frame's draw list and hit-tested once;
// and one frame of the pet shop, whose models and burst are drawn by its canvas.
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/backend/headless/headless_driver.h"
#include "engine/camera/camera.h"
#include "engine/input/input.h"
#include "engine/render/line_renderer.h"
#include "engine/render/model_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace pawpair::engine {
namespace {

void BuildGameScreen(World& world) {
    world.Service<TextureRegistry>().AddTexture("tile", 128, 128);
    world.CreateObject("Main Camera").AddComponent<Camera>().orthographicSize = 39;
    GameObject& board = world.CreateObject("board");
    for (int row = 1; row <= 13; ++row) {
        for (int col = 1; col <= 8; ++col) {
            GameObject& tile = board.CreateChild(std::to_string(row) + "_" + std::to_string(col));
            tile.transform().SetLocalPosition({static_cast<float>(col) * 4.8f - 21.6f,
                                               static_cast<float>(row) * 4.8f - 33.6f, 0});
            tile.AddComponent<ModelRenderer>().SetBillboard("tile", {4.6f, 4.6f});
            tile.CreateChild("model").AddComponent<ModelRenderer>().SetBillboard("tile", {3, 3});
        }
    }
    auto& line = world.CreateObject("line").AddComponent<LineRenderer>();
    line.SetPositions({{-16.8f, -28.8f, -3}, {-21.6f, -28.8f, -3}, {-21.6f, 4.8f, -3}});
    world.CreateObject("effect").AddComponent<ParticleSystem>().Play();

    GameObject& canvasObject = world.CreateObject("Canvas");
    canvasObject.AddComponent<RectTransform>();
    canvasObject.AddComponent<CanvasScaler>().SetReferenceResolution({1080, 1920});
    canvasObject.AddComponent<Canvas>();
    for (int i = 0; i < 20; ++i) {
        GameObject& button = canvasObject.CreateChild("button");
        button.AddComponent<RectTransform>().SetAnchoredPosition(
            {0, static_cast<float>(i) * 80 - 800});
        button.AddComponent<Image>();
        GameObject& label = button.CreateChild("label");
        label.AddComponent<RectTransform>();
        label.AddComponent<Text>().SetText("Score: 1200");
    }
}

void BM_GameScreenFrame(benchmark::State& state) {
    HeadlessDriver driver;
    BuildGameScreen(driver.world());
    Input& input = driver.world().Service<Input>();
    driver.Step();
    for (auto _ : state) {
        input.InjectPointer(PointerPhase::Down, {540, 960});
        input.InjectPointer(PointerPhase::Up, {540, 960});
        driver.Step();
    }
}
BENCHMARK(BM_GameScreenFrame);

// The pet shop: a list of 12 cards, each with its pet's model of a few faces standing on it between
// the card and its price button, and a burst over the list; the world camera is off.
void BuildPetShop(World& world) {
    world.Service<TextureRegistry>().AddTexture("pet", 128, 128);
    GameObject& canvasObject = world.CreateObject("Canvas");
    canvasObject.AddComponent<RectTransform>();
    canvasObject.AddComponent<CanvasScaler>().SetReferenceResolution({1080, 1920});
    canvasObject.AddComponent<Canvas>();
    for (int i = 0; i < 12; ++i) {
        GameObject& card = canvasObject.CreateChild("PetItem");
        card.AddComponent<RectTransform>().SetAnchoredPosition(
            {static_cast<float>(i % 3) * 320 - 320, static_cast<float>(i / 3) * 420 - 630});
        card.AddComponent<Image>();
        GameObject& model = card.CreateChild("model");
        std::vector<ModelFace> faces(4);
        for (size_t f = 0; f < faces.size(); ++f) {
            faces[f].sprite = "pet";
            faces[f].center = {0, static_cast<float>(f) * 20, static_cast<float>(f)};
            faces[f].size = {160, 160};
        }
        model.AddComponent<ModelRenderer>().SetFaces(std::move(faces));
        GameObject& button = card.CreateChild("button");
        button.AddComponent<RectTransform>().SetAnchoredPosition({0, -150});
        button.AddComponent<Image>();
        GameObject& cost = button.CreateChild("cost");
        cost.AddComponent<RectTransform>();
        cost.AddComponent<Text>().SetText("300");
    }
    auto& burst = canvasObject.CreateChild("effect").AddComponent<ParticleSystem>();
    burst.settings().burstCount = 30;
    burst.settings().lifetime = 1000;
    burst.Play();
}

void BM_PetShopFrame(benchmark::State& state) {
    HeadlessDriver driver;
    BuildPetShop(driver.world());
    driver.Step();
    for (auto _ : state) {
        driver.Step();
    }
}
BENCHMARK(BM_PetShopFrame);

}  // namespace
}  // namespace pawpair::engine
