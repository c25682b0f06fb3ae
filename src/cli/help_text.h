#pragma once

#include <string>

namespace cli {

// The usage, the options and every exercise's inputs with their units and meanings, for --help.
std::string HelpText();

}  // namespace cli
