#pragma once

// trasol-cli's modules, the parts whose libraries only some runs need (the charts' Qt, the workbooks'
// libzip and expat): each is opened when first needed, found at the same place relative to the program's
// own file in the build as once installed, and stays loaded until the process ends.

#include <string>
#include <variant>

namespace cli {

// The function `symbol` of the module at `path` (relative to the program's folder), a `kind` such as
// "chart module"; or why it cannot be had, as a message says it.
std::variant<void*, std::string> ModuleEntry(const char* path, const char* symbol, const char* kind);

}  // namespace cli
