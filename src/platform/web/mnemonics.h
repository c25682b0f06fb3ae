#pragma once

#include <string>
#include <string_view>

namespace platform::web {

// A control's or menu entry's text as the page shows it: the '&' that marks the letter to underline for
// the keyboard is left out, and "&&" shows one '&'.
std::string WithoutMnemonics(std::string_view text);

}  // namespace platform::web
