// The home screen as the program enters it, through the scene switcher, drawn frame by frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "content/offscreen_run_test_support.h"
#include "engine/backend/backend.h"
#include "engine/core/world.h"
#include "engine/render/frame_renderer.h"
#include "engine/routine/routines.h"
#include "engine/scene/scenes.h"
#include "game/common/scene_names.h"
#include "game/flow/settings.h"
#include "game/framework/scene/scene_manager.h"

namespace pawpair::content {
namespace {

using namespace engine;

// The names of the objects that drew the frame last built, and the texts it drew.
std::vector<std::string> Drawers(World& world) {
    std::vector<std::string> names;
    for (const DrawItem& item : world.Service<FrameRenderer>().lastFrame().items) {
        names.push_back(item.source);
        if (const auto* text = std::get_if<TextDraw>(&item.shape)) {
            names.push_back(text->text);
        }
    }
    return names;
}

bool Drew(const std::vector<std::string>& drawers, const std::string& name) {
    return std::find(drawers.begin(), drawers.end(), name) != drawers.end();
}

// A control that belongs to a state is right in the first frame it is drawn: the home screen's
// Continue only with a game to resume, the first-run tutorial's close only for a player who has
// seen it.
TEST(HomeScreenFrames, EachControlIsRightInTheFirstFrameItIsDrawn) {
    struct Case {
        const char* what;
        bool seen;     // the tutorial
        bool hasSave;  // of the way of playing chosen, Normal
        bool drawsContinue;
    };
    const Case cases[] = {
        {"a fresh profile", false, false, false},
        {"a player back from a game with a save", true, true, true},
        {"a player back from a lost game", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<Backend> backend = OpenOffscreenRun();
        ASSERT_TRUE(backend);
        World& world = backend->world();
        Settings::SetHasDemo(c.seen);
        if (c.seen) {
            Settings::SetSaveMode(0);
            Settings::SetHasSave(c.hasSave ? 1 : 0);
        }
        // Entered from another scene of the game, as leaving a game does, so that the screen
        // stays rather than passing through into the game.
        Scenes::Register("Away", [](GameObject&) {});
        Scenes::Load("Away");
        backend->Step();
        Routines::StartGlobal(framework::SceneManager::Instance()->LoadSceneAsync(kHomeScene));

        int homeFrames = 0;
        bool drewContinue = false;
        bool drewTutorial = false;
        for (int frame = 0; frame < 90; ++frame) {
            backend->Step();
            const std::vector<std::string> drawers = Drawers(world);
            if (!Drew(drawers, "PlayButton") && !Drew(drawers, "NormalButton")) {
                continue;
            }
            ++homeFrames;
            EXPECT_EQ(Drew(drawers, "PlayButton"), c.drawsContinue) << "home frame " << homeFrames;
            drewContinue = drewContinue || Drew(drawers, "PlayButton");
            if (Drew(drawers, "How to play")) {
                drewTutorial = true;
                EXPECT_FALSE(Drew(drawers, "CloseButton")) << "home frame " << homeFrames;
            }
        }
        EXPECT_GT(homeFrames, 30);
        EXPECT_EQ(drewContinue, c.drawsContinue);
        EXPECT_EQ(drewTutorial, !c.seen);
    }
}

}  // namespace
}  // namespace pawpair::content
