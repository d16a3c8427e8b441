// Writes the game's level list, and prints how hard each level is:
//
//     build/release/brannoc-levels assets/data/levels.json

#include <exception>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "difficulty.h"
#include "game/rings/rules/solver.h"
#include "generator.h"

namespace Brannoc::LevelTool {
namespace {

using namespace Rules;

// The opening text goes out together with the first slot, so `ToSlots` must give at least one slot
// even for an empty tube, or the object would lack its start.
void WriteTube(std::ostream& out, const Tube& tube) {
    const char* separator = R"({"values":[)";
    for (const int slot : ToSlots(tube)) {
        out << separator << slot;
        separator = ",";
    }
    out << "]}";
}

void WriteLevels(const std::string& path, const std::vector<Board>& levels) {
    std::ofstream out(path, std::ios::binary);
    out << "{\"levels\":[\n";
    for (size_t id = 0; id < levels.size(); ++id) {
        out << R"({"id":)" << id << R"(,"inputs":[)";
        for (const Tube& tube : levels[id]) {
            WriteTube(out, tube);
            out << ',';
        }
        // Each board ends with one empty tube that its own list leaves out. It comes last, so the
        // comma after every earlier tube is valid JSON.
        const Tube extraTube;
        WriteTube(out, extraTube);
        out << (id + 1 < levels.size() ? "]},\n" : "]}\n");
    }
    out << "]}\n";
    // A stream stays failed once it has failed, so this one check also covers the opening of the
    // file and every write before it.
    if (!out.flush()) throw std::runtime_error("cannot write " + path);
}

void PrintCurve(const std::vector<Board>& levels) {
    std::cout << "level\tcolours\tpours\teffort\twin %\n";
    int number = 0;
    for (const Board& board : levels) {
        const Difficulty difficulty = Measure(board);
        // `value()` throws if a board has no solution. The generator drops such deals, so a
        // tutorial board changed by hand is the likeliest cause. Levels count from 1 here but from
        // 0 in the JSON.
        std::cout << ++number << '\t' << RingsByColour(board).size() << '\t' << Solve(board).value().size() << '\t'
                  << difficulty.effort << '\t' << difficulty.winPercent << '\n';
    }
}

}  // namespace
}  // namespace Brannoc::LevelTool

int main(int argc, char** argv) {
    using namespace Brannoc::LevelTool;
    if (argc != 2 || argv[1][0] == '-') {
        std::cerr << "usage: brannoc-levels OUTPUT.json\n";
        return 2;
    }
    try {
        const auto levels = GenerateLevels();
        WriteLevels(argv[1], levels);
        PrintCurve(levels);
    } catch (const std::exception& error) {
        std::cerr << "brannoc-levels: " << error.what() << '\n';
        return 1;
    }
}
