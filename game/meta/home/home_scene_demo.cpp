// The home screen's tutorial frames: the first-run tutorial and the offer of the guided game.
#include "game/common/report.h"
#include "game/framework/ui/stack_ui.h"
#include "game/meta/home/demo.h"
#include "game/meta/home/home_scene.h"
#include "game/meta/tutorial/tutorial2.h"

namespace pawpair {
namespace {

template <class Frame>
void ShowOnHomeStack(const char* origin) {
    framework::StackUI* stack = framework::StackUI::Instance();
    if (stack == nullptr) {
        Report::Error(origin, "no StackUI to open the frame on");
        return;
    }
    stack->Show<Frame>();
}

}  // namespace

void HomeScene::ShowDemo() {
    ShowOnHomeStack<Tutorial2>("HomeScene::ShowDemo");
}

void HomeScene::OpenDemo() {
    ShowOnHomeStack<Demo>("HomeScene::OpenDemo");
}

}  // namespace pawpair
