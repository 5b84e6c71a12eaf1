/*
 * Keeps a process-wide table of scene builders and loads scenes from it into a world. A direct
 * load builds the scene and hands it over at once. An asynchronous one is queued and moved on once
 * per frame by Advance, which builds the scene only in the last of its frames and completes the
 * load when the world calls back.
 */
#include "engine/scene/scenes.h"

#include <map>

#include "engine/core/log.h"
#include "engine/scene/scene_loader.h"

namespace pawpair::engine {
namespace {

// Created on first use, so scenes can be registered during static initialisation. The transparent
// comparator allows lookups by string_view without building a string.
std::map<std::string, SceneBuilder, std::less<>>& Registry() {
    static std::map<std::string, SceneBuilder, std::less<>> builders;
    return builders;
}

// The scene built by its builder, or null (with an error) for an unknown name.
std::unique_ptr<Scene> Build(std::string_view name) {
    auto found = Registry().find(name);
    if (found == Registry().end()) {
        Log::Error("Scenes : no scene named " + std::string{name} + " is registered");
        return nullptr;
    }
    auto scene = std::make_unique<Scene>(found->first);
    found->second(scene->CreateRoot(found->first));
    return scene;
}

}  // namespace

void SceneLoad::OnCompleted(std::function<void()> onCompleted) {
    if (done_) {
        onCompleted();
    } else {
        onCompleted_.push_back(std::move(onCompleted));
    }
}

void SceneLoad::Complete() {
    progress_ = 1;
    done_ = true;
    // The list is taken out first, and `done_` is already set, so a callback that adds another has
    // it run at once and does not alter the list being walked.
    for (auto& onCompleted : std::exchange(onCompleted_, {})) {
        onCompleted();
    }
}

void Scenes::Register(std::string name, SceneBuilder builder) {
    Registry().insert_or_assign(std::move(name), std::move(builder));
}

bool Scenes::IsRegistered(std::string_view name) {
    return Registry().contains(name);
}

bool Scenes::Load(std::string_view name) {
    return World::Current().Service<SceneLoader>().Load(name);
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string_view name) {
    return World::Current().Service<SceneLoader>().LoadAsync(name);
}

const std::string& Scenes::activeSceneName() {
    return World::Current().activeScene().name();
}

SceneLoader::SceneLoader(World& world) : world_{world} {
    system_ = world.AddSystem(FramePhase::Destruction, [this] { Advance(); });
}

SceneLoader::~SceneLoader() {
    world_.RemoveSystem(system_);
}

bool SceneLoader::Load(std::string_view name) {
    std::unique_ptr<Scene> scene = Build(name);
    if (!scene) {
        return false;
    }
    world_.LoadScene(std::move(scene));
    return true;
}

std::shared_ptr<SceneLoad> SceneLoader::LoadAsync(std::string_view name) {
    if (!Scenes::IsRegistered(name)) {
        Build(name);  // reports the unknown name
        return nullptr;
    }
    auto load = std::make_shared<SceneLoad>(std::string{name});
    loads_.push_back(load);
    return load;
}

void SceneLoader::Advance() {
    std::vector<std::shared_ptr<SceneLoad>> waiting;
    // Takes the whole queue, so a load requested while this loop runs lands in the emptied
    // `loads_` and is not advanced in the same frame.
    for (auto& load : std::exchange(loads_, {})) {
        load->framesWaited_ += 1;
        if (load->framesWaited_ < Scenes::kAsyncLoadFrames) {
            // With four frames the progress reads 0.25, 0.5 and 0.75; the final 1 is set by
            // Complete.
            load->progress_ = static_cast<float>(load->framesWaited_) / Scenes::kAsyncLoadFrames;
            waiting.push_back(std::move(load));
        } else if (std::unique_ptr<Scene> scene = Build(load->sceneName())) {
            // The callback holds its own shared pointer, so the load lives until it completes even
            // if the caller dropped it.
            world_.LoadScene(std::move(scene), [load] { load->Complete(); });
        }
    }
    // Loads requested by the callbacks above join behind the ones still waiting.
    waiting.insert(waiting.end(), loads_.begin(), loads_.end());
    loads_ = std::move(waiting);
}

}  // namespace pawpair::engine
