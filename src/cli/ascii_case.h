#pragma once

// Comparisons that ignore the case of ASCII letters, for names and extensions the program defines, which
// are ASCII.

#include <string_view>

namespace cli {

bool SameIgnoringCase(std::string_view a, std::string_view b);
bool EndsWithIgnoringCase(std::string_view text, std::string_view suffix);

}  // namespace cli
