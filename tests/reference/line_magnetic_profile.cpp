// Prints the flux density profile of a line file's line with the currents given on the command line,
// for compare_lines.py to hold against the reference model until line files carry currents themselves:
//   line_magnetic_profile FILE CURRENT ANGLE [CURRENT ANGLE]...
// one pair per circuit in the file's order, CURRENT in A ("-" for a circuit without one), ANGLE in
// degrees. Prints "x,Bx,By,B" and one row per calculation point, every number "%.17g".

#include <cstdio>
#include <cstdlib>
#include <string>
#include <variant>

#include "line/line_computation.h"
#include "line/line_file.h"

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs("usage: line_magnetic_profile FILE CURRENT ANGLE [CURRENT ANGLE]...\n", stderr);
        return 2;
    }
    const line::LineFileResult read = line::ReadLineFile(argv[1]);
    if (const auto* reasons = std::get_if<std::vector<std::string>>(&read)) {
        for (const std::string& reason : *reasons)
            std::fprintf(stderr, "%s\n", reason.c_str());
        return 2;
    }
    line::Line line = std::get<line::Line>(read);
    if (static_cast<std::size_t>(argc - 2) != 2 * line.circuits.size()) {
        std::fprintf(stderr, "%s: %zu circuits, so %zu numbers after the file\n", argv[1], line.circuits.size(),
                     2 * line.circuits.size());
        return 2;
    }
    for (std::size_t c = 0; c < line.circuits.size(); ++c) {
        const std::string current = argv[2 + 2 * c];
        if (current != "-")
            line.circuits[c].current = std::strtod(current.c_str(), nullptr);
        line.circuits[c].currentAngle = std::strtod(argv[3 + 2 * c], nullptr);
    }
    const line::LineCase computed = line::ComputeLine(line);
    if (!computed.magnetic) {
        std::fputs("no circuit carries a current\n", stderr);
        return 1;
    }
    const engine::MagneticProfile& B = computed.magnetic->profile;
    std::puts("x,Bx,By,B");
    for (std::size_t k = 0; k < B.x.size(); ++k)
        std::printf("%.17g,%.17g,%.17g,%.17g\n", B.x[k], B.Bx[k], B.By[k], B.B[k]);
    return 0;
}
