#include "game/common/report.h"
#include "game/meta/home/home_scene.h"

namespace pawpair {

void HomeScene::ShowDemo() {
    Report::Info("HomeScene::ShowDemo", "the tutorial is not there yet");
}

}  // namespace pawpair
