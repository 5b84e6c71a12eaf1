// pawpair: the game, in a window or headless, played by a person or by a script.
#include <iostream>
#include <string_view>
#include <vector>

#include "app/game_screen_probe.h"
#include "app/pawpair_app.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    return pawpair::app::RunPawpair(args, pawpair::app::GameScreenProbe(), std::cout, std::cerr);
}
