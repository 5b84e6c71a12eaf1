// Deals a board as the game would and plays it out in the terminal: each move removes the first
// pair the path finder finds with the level's collapse strategy and prints its path.

#include <iomanip>
#include <iostream>
#include <random>
#include <string_view>
#include <vector>

#include "app/board_demo_level.h"
#include "app/board_demo_options.h"
#include "engine/core/rng.h"
#include "game/board/board.h"

namespace pawpair::board_demo {
namespace {

// A cell of 0 is empty. The border ring is scanned too and adds nothing while its cells are 0.
int32_t CountTiles(const Matrix& board) {
    int32_t tiles = 0;
    for (int32_t r = 0; r < board.Rows(); ++r) {
        for (int32_t c = 0; c < board.Cols(); ++c) {
            tiles += board(r, c) != 0 ? 1 : 0;
        }
    }
    return tiles;
}

// Top row first, as the board is displayed; the border ring is shown because paths run through
// it.
void PrintBoard(std::ostream& out, const Matrix& board) {
    // Row 0 is the bottom row, so the rows are printed from the highest index down.
    for (int32_t r = board.Rows() - 1; r >= 0; --r) {
        out << std::setw(4) << r << ' ';
        for (int32_t c = 0; c < board.Cols(); ++c) {
            if (board(r, c) == 0) {
                out << "  .";
            } else {
                out << std::setw(3) << board(r, c);
            }
        }
        out << '\n';
    }
    // Five spaces match the row label's width of four and the space after it, which puts the
    // column numbers under their cells.
    out << "     ";
    for (int32_t c = 0; c < board.Cols(); ++c) {
        out << std::setw(3) << c;
    }
    out << "\n\n";
}

// Joins the cells with arrows in path order; an empty path prints nothing.
void PrintPath(std::ostream& out, const std::vector<Cell>& path) {
    for (size_t i = 0; i < path.size(); ++i) {
        out << (i == 0 ? "" : " -> ") << path[i].ToString();
    }
}

int Run(const DemoOptions& options) {
    // value_or evaluates its argument either way, so the random device is read even when a seed
    // was given, and the number is then dropped. The seed used is printed in the heading, so a
    // deal can be repeated.
    const uint64_t seed = options.seed.value_or(std::random_device{}());
    engine::Rng random{seed};
    const LevelSetup setup = SetupLevel(options.difficulty, options.level);
    Matrix board = CoreGame::CreateMatrix(setup.rows, setup.cols, setup.kindCount, random);
    const std::unique_ptr<IGameStrategy> strategy = StrategyFactory::CreateInstance(setup.strategy);

    // The ring takes two rows and two columns, so a 10 x 18 matrix is announced as 8 x 16. Kind 0
    // is the empty cell, so a kindCount of 33 is announced as kinds 1 to 32.
    std::cout << "Pawpair board demo: " << DifficultyName(options.difficulty) << ", level "
              << options.level << ", " << setup.rows - 2 << " x " << setup.cols - 2
              << " tiles of kinds 1 to " << setup.kindCount - 1 << ", "
              << StrategyName(setup.strategy) << " strategy, seed " << seed << "\n\n";
    PrintBoard(std::cout, board);

    int32_t moves = 0;
    for (;;) {
        // The map goes from cell id to cell id; its first entry is the move, and an empty map ends
        // the game, whether the board is cleared or dead.
        const std::map<int32_t, int32_t> pair = CoreGame::GetAvailablePair(board);
        if (pair.empty()) {
            break;
        }
        const Cell first = BaseUtil::GetCellById(pair.begin()->first, board.Rows(), board.Cols());
        const Cell partner =
            BaseUtil::GetCellById(pair.begin()->second, board.Rows(), board.Cols());
        // The kind and the path must be read before DoPair, which changes the board they are read
        // from.
        const int32_t kind = board(first.row, first.col);
        std::cout << std::setw(4) << ++moves << ". kind " << std::setw(2) << kind << ": ";
        PrintPath(std::cout, CoreGame::GetWayBetweenTwoCell(board, first, partner));
        std::cout << '\n';
        strategy->DoPair(board, first, partner);
    }

    // The loop ends the same way for both outcomes, so the tiles left tell a cleared board from a
    // dead one.
    const int32_t tilesLeft = CountTiles(board);
    if (tilesLeft == 0) {
        std::cout << "\nBoard cleared in " << moves << " moves.\n";
    } else {
        std::cout << "\nDead board after " << moves << " moves, " << tilesLeft
                  << " tiles left (the game would reshuffle here):\n\n";
        PrintBoard(std::cout, board);
    }
    return 0;
}

}  // namespace
}  // namespace pawpair::board_demo

int main(int argc, char** argv) {
    using namespace pawpair::board_demo;
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const ParsedOptions parsed = ParseOptions(args);
    // A bad command line prints the usage to the error stream and exits with 2; asking for help
    // prints it to standard output and exits with 0.
    if (!parsed.options) {
        std::cerr << "board_demo: " << parsed.error << "\n\n" << kUsage;
        return 2;
    }
    if (parsed.options->help) {
        std::cout << kUsage;
        return 0;
    }
    return Run(*parsed.options);
}
