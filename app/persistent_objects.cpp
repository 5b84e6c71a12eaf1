/*
 * Builds the run-long root objects and adds them to the active scene. Those put together here are
 * created detached, given their components and children, and only then moved into the scene, after
 * which the local handle is spent. References taken before the move carry on from there, which is
 * how the scene switcher made first is returned last.
 */
#include "app/persistent_objects.h"

#include <memory>
#include <utility>

#include "content/keyboard.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/sdk/ads/video_ad_frame_view.h"
#include "engine/services/run_services.h"
#include "game/audio/sound_controller.h"
#include "game/framework/scene/scene_manager.h"
#include "game/services/ads/ads_center.h"
#include "game/services/game_social.h"
#include "game/services/iosatt.h"

namespace pawpair::app {

framework::SceneManager& CreatePersistentObjects(engine::World& world) {
    auto switcher = engine::GameObject::Create("SceneManager");
    auto& scenes = switcher->AddComponent<framework::SceneManager>();
    world.activeScene().AddRoot(std::move(switcher));

    // The sources are set before the controller wakes, as a scene built in an editor has them.
    auto audio = engine::GameObject::Create("SoundController");
    auto& controller = audio->AddComponent<SoundController>();
    auto& music = audio->CreateChild("Music").AddComponent<engine::AudioSource>();
    music.SetLoop(true);
    controller.music = music;
    controller.sfx = audio->CreateChild("Sfx").AddComponent<engine::AudioSource>();
    world.activeScene().AddRoot(std::move(audio));

    auto analytics = engine::GameObject::Create("Analytics");
    analytics->AddComponent<GameSocial>();
    analytics->AddComponent<IOSATT>();
    // AddRoot hands back the object now held by the scene; the next call goes through that
    // reference because `analytics` has been moved from.
    engine::GameObject& reporter = world.activeScene().AddRoot(std::move(analytics));
    world.DontDestroyOnLoad(reporter);

    // A locally shown video is drawn by its view over everything else.
    auto ads = engine::GameObject::Create("AdsCenter");
    ads->AddComponent<AdsCenter>();
    // The cast yields null when the service is no VideoAdFrame or there is none, and then no view
    // is added.
    if (auto* video = dynamic_cast<engine::VideoAdFrame*>(
            world.Service<engine::RunServices>().rewardedVideo())) {
        ads->AddComponent<engine::VideoAdFrameView>(*video);
    }
    world.activeScene().AddRoot(std::move(ads));

    world.DontDestroyOnLoad(world.activeScene().AddRoot(content::BuildKeyboard()));
    return scenes;
}

}  // namespace pawpair::app
