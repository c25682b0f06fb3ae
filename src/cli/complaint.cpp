/*
 * Prints a problem to standard error, prefixed with the program's name.
 */
#include "cli/complaint.h"

#include <cstdio>

namespace cli {

void Complain(const std::string& message)
{
    std::fprintf(stderr, "trasol-cli: %s\n", message.c_str());
}

}  // namespace cli
