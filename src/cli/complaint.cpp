#include "cli/complaint.h"

#include <cstdio>

#include "line/control_characters.h"

namespace cli {

void Complain(const std::string& message)
{
    // Whatever a message quotes — a file's name, a cell, a key — reaches the terminal with its control
    // characters escaped, so that no input can move the cursor, retitle the window or forge a line.
    std::fprintf(stderr, "trasol-cli: %s\n", line::EscapeControlCharacters(message).c_str());
}

}  // namespace cli
