// pawpair: the game, in a window or headless, played by a person or by a script.
#include <iostream>
#include <string_view>
#include <vector>

#include "app/game_probe.h"
#include "app/pawpair_app.h"

int main(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    // Empty until the game scene and its board view exist: a script's tapcell finds no board and
    // its dump leaves the game's fields null.
    const pawpair::app::GameProbe probe;
    return pawpair::app::RunPawpair(args, probe, std::cout, std::cerr);
}
